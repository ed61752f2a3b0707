// The reward pools of the timed events.

#include "platform/base/random.h"
#include "platform/base/text.h"
#include "record/main_data_save.h"

namespace veyloran {
namespace {

/// A prop list in which "F" stands for the fragments of `hero`.
PropList WithFragments(std::string_view text, HeroId hero) {
  // Only the id is filled in, while the amounts stay as written: for hero 0_12, "F*5%0_1*50000"
  // becomes that hero's fragment id followed by "*5%0_1*50000".
  return PropList::Of(ReplaceAll(text, "F", PropId::Fragment(hero).ToString()));
}

// `kSize` is deduced from `tiers` alone, since a braced list of texts deduces nothing. Too many
// texts do not compile, but too few do, and leave the last tiers with empty texts.
template <std::size_t kSize>
void FillTiers(std::array<PropList, kSize>& tiers, HeroId hero,
               const std::array<std::string_view, kSize>& texts) {
  for (std::size_t i = 0; i < kSize; ++i) tiers[i] = WithFragments(texts[i], hero);
}

/// Moves a pool's hero on by one, from `last` back to `first`. A first run stays, unless it is at the end.
void Rotate(int& hero, int first, int last, bool isFirstRun) {
  // The end is tested before the first run. With a range of 12 to 14, a first run keeps 13 but
  // turns 14 into 12, and a later run turns 13 into 14. A number beyond `last` also returns to
  // `first`.
  if (hero >= last) {
    hero = first;
  } else if (!isFirstRun) {
    ++hero;
  }
}

}  // namespace

// Steps 3, 5 and 6 draw from `random` in this order, so moving them changes which numbers each one
// gets. `IsOne` goes only to the three pools whose hero number is kept in the record.
void MainDataSave::AllPropX(bool IsOne, Random& random) {
  AllPropX0_0(IsOne);
  AllPropX0_1();
  AllPropX0_2(IsOne);
  AllPropX0_3(random);
  AllPropX0_4(IsOne);
  AllPropX0_5(random);
  AllPropX0_6(random);
}

void MainDataSave::AllPropX0_0(bool IsOne) {
  // The hero moves on before the list is built, so the fragments are those of the new `LuckyDRN`.
  // Group 1 has six heroes, so 5 is followed by 0.
  Rotate(LuckyDRN, 0, RoleNum[1] - 1, IsOne);
  // The two literals join into one list, which is why the first must end in "%". All three "F"
  // entries name the same hero.
  LuckyDAllProp = WithFragments(
      "F*3%0_1*20000%3_2_3*1%1_0*150%0_6*20000%3_0_3*1%1_11*1%1_1*100%"
      "F*10%0_2*200%0_3*200%2_5_1*1%1_6*5%F*5%1_9*5%2_5_0*2",
      {1, LuckyDRN});
}

void MainDataSave::AllPropX0_1() {
  SlotMAllProp =
      PropList::Of("1_12*1%1_13*1%1_16*3%1_17*3%1_18*3%1_6*5%1_7*5%1_8*5%1_9*5%1_10*5%1_0*20%1_1*10");
}

void MainDataSave::AllPropX0_2(bool IsOne) {
  Rotate(HMGRN, 12, 14, IsOne);
  // The fragments grow with the tier: 5 in the first five texts, 10 in the next five and 15 in the
  // last five.
  FillTiers(
      HMGProp0, {0, HMGRN},
      {"F*5%0_1*50000%0_6*30000%2_2_3*10", "F*5%0_2*500%0_6*30000%2_2_3*10", "F*5%0_1*50000%0_3*300%2_2_3*10",
       "F*5%0_4*500%0_6*30000%2_2_3*10", "F*5%0_0*300%0_5*500%2_2_3*10", "F*10%1_0*1000%0_6*30000%2_2_3*10",
       "F*10%0_1*50000%1_1*800%2_2_3*10", "F*10%1_3*20%0_6*30000%1_2*2", "F*10%0_1*50000%2_5_0*20%2_5_1*30",
       "F*10%1_7*80%1_6*100%2_2_3*10", "F*15%0_1*50000%0_6*30000%2_2_3*10", "F*15%1_8*200%1_9*150%1_10*100",
       "F*15%1_11*2%1_12*5%2_2_3*10", "F*15%0_1*50000%1_13*5%2_2_3*10", "F*15%3_0_0*50%3_1_2*1000%3_2_2*2"});
  FillTiers(
      HMGProp1, {0, HMGRN},
      {"F*5%0_1*50000%0_6*30000%2_2_3*10", "F*5%0_0*300%0_6*30000%2_2_3*10", "F*5%1_3*10%0_1*50000%2_2_3*10",
       "F*5%0_1*50000%1_14*3%1_15*3", "F*10%0_0*500%0_6*30000%2_2_3*10"});
}

void MainDataSave::AllPropX0_3(Random& random) {
  // Card and chest come from separate draws, so one does not decide the other.
  const std::string_view card = random.Next(2) == 0 ? "3_0_2*1" : "3_0_0*30";
  const std::string_view chest = random.Next(2) == 0 ? "3_2_3*1" : "3_2_4*1";
  // No roulette text holds an "F", so the default hero passed here has no effect.
  FillTiers(RoulettepProp0, {},
            {"0_0*388", "1_3*30", "0_2*500", "3_1_3*500", "0_3*2000", card, chest, "1_11*2"});
  FillTiers(RoulettepProp1, {},
            {"0_0*50%0_1*100000", "0_0*100%0_2*50000", "0_0*150%0_3*1000", "0_0*200%1_11*1"});
}

void MainDataSave::AllPropX0_4(bool IsOne) {
  constexpr std::array kHeroes{6, 18, 24};
  // `TaskDRN` is a place in `kHeroes`, not a hero index: 1 means hero 0_18. Rotating first also
  // brings a number past the end back to 0 before `at` would throw.
  Rotate(TaskDRN, 0, std::ssize(kHeroes) - 1, IsOne);
  const HeroId hero{0, kHeroes.at(TaskDRN)};
  FillTiers(
      TaskDProp0, hero,
      {"F*5%0_1*50000%1_0*500", "F*5%0_1*50000%1_1*500", "F*10%0_1*100000%1_7*5", "F*10%0_1*100000%1_3*10",
       "F*20%0_0*100%3_1_3*500", "F*20%0_0*100%3_0_2*1", "F*30%0_0*150%3_2_1*20"});
  FillTiers(TaskDProp1, hero,
            {"F*10%0_1*100000%0_6*50000%2_2_3*20", "F*15%1_3*20%2_5_0*20%2_5_1*20",
             "F*15%3_1_2*1000%0_0*350%1_1*500"});
}

void MainDataSave::AllPropX0_5(Random& random) {
  // One draw serves all eight tiers, so they share a hero.
  FillTiers(EDAP1Prop, {0, random.Next(RoleNum[0])},
            {"0_0*80%F*5%1_4*2", "0_0*80%F*7%1_4*3", "0_0*120%F*9%1_4*4", "0_0*150%F*11%1_4*5",
             "0_0*180%F*13%1_5*2", "0_0*200%F*15%1_5*2", "0_0*200%F*15%1_5*2", "0_0*250%F*15%1_5*3"});
}

void MainDataSave::AllPropX0_6(Random& random) {
  FillTiers(SRProp, {0, random.Next(RoleNum[0])},
            {"2_4_8*20%F*20", "2_4_8*10%F*10", "2_4_8*10%F*10", "2_4_8*5%F*5", "2_4_8*5%F*5"});
}

}  // namespace veyloran
