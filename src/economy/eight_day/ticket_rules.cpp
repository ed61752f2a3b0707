/*
 * Settles the two uses of event items: tickets buy weighted random prizes, and charges deal damage
 * that earns step rewards. Both check the whole price before changing anything, so ten draws with
 * nine tickets are refused and cost nothing. An attack only counts its step reward as due, and a
 * separate claim pays it.
 */
#include "economy/eight_day/ticket_rules.h"

#include <algorithm>

namespace veyloran::economy {
namespace {

// Totals of damage, which must stay ascending for the binary search in NextDamageStep.
constexpr std::array P8OwnHurt{500, 1000, 3000, 7000, 10000, 15000};

// Picks a band first, then an entry in it; ends are exclusive. The 16 common entries, 12 to 27,
// share 80 percent, and the 7 rare ones, 5 to 11, share 20.
int DrawEntry(Random& random) {
  struct Band {
    int first;
    int end;
  };
  constexpr std::array kWeights{800, 200};
  constexpr std::array<Band, 2> kCommonAndRare{{{12, 28}, {5, 12}}};
  const Band band = kCommonAndRare[random.Weighted(kWeights)];
  return random.Next(band.first, band.end);
}

}  // namespace

// DrawEntry picks by position, so inserting or moving an entry here also calls for new bands
// there.
PropList P7Prop() {
  return PropList::Of(
      "3_0_3*1%3_0_1*10%3_2_3*1%0_0*1000%1_11*1%"
      "3_0_2*1%3_0_0*10%3_2_2*1%0_0*500%2_4_0*5%2_4_1*5%2_4_2*5%"
      "2_4_4*5%0_0*100%0_1*10000%0_2*300%0_4*300%0_5*300%0_6*5000%0_7*300%"
      "0_3*300%1_0*100%1_1*50%1_4*3%1_5*1%1_6*20%1_7*10%1_8*5");
}

Outcome<PropList> SendEDAP7Time(Player& player, Draws draws) {
  const PropList price{{kDrawTicket, CountOf(draws)}};
  if (!player.Has(price)) return Refusal{"抽奖次数不足"};
  const PropList pool = P7Prop();
  PropList prizes;
  for (int draw = 0; draw < CountOf(draws); ++draw) prizes += pool[DrawEntry(player.RandN)];
  // The negated price joins the prizes, so gain and cost go through one call.
  player.SaveAllXml(prizes + -price);
  return prizes;
}

int NextDamageStep(const MainDataSave& data) {
  // Finds the first step above the damage, so at exactly 500 the next one is 1000.
  const auto step = std::ranges::upper_bound(P8OwnHurt, data.EDAP8Data[kEventBossDamage]);
  return step == P8OwnHurt.end() ? P8OwnHurt.back() : *step;
}

PropList P8OwnProp() { return PropList::Of("0_0*50%0_1*30000%0_6*15000%1_2*2"); }

Outcome<> SendEDAP8Time(Player& player, Draws charges) {
  const PropList price{{kAttackCharge, CountOf(charges)}};
  if (!player.Has(price)) return Refusal{"攻击次数不足"};
  auto& boss = player.data.EDAP8Data;
  boss[kEventBossDamage] += kDamagePerCharge * CountOf(charges);
  const auto step = static_cast<size_t>(boss[kDamageStepsTaken]);
  // One test is enough: ten charges deal 500, and no two steps lie closer than that, so an attack
  // cannot cross two.
  if (step < P8OwnHurt.size() && boss[kEventBossDamage] >= P8OwnHurt[step]) {
    ++boss[kDamageStepsTaken];
    ++boss[kStepRewardsDue];
  }
  player.Spend(price);
  player.XMLFun.UpateM7({Main7::EightDay});
  return {};
}

Outcome<PropList> ReceiveEDAP8Own(Player& player) {
  int& due = player.data.EDAP8Data[kStepRewardsDue];
  if (due <= 0) return Refusal{};
  // Reads the count and clears it in one step; three rewards due pay the prizes threefold.
  PropList prizes = P8OwnProp() * std::exchange(due, 0);
  player.SaveAllXml(prizes);
  player.XMLFun.UpateM7({Main7::EightDay});
  return prizes;
}

}  // namespace veyloran::economy
