/*
 * Checks how runes are worn, fused and refined. AddRunes fills the store from its first place
 * onwards, so the tests can name runes by page and index. Runes go into a RuneCrucible, which
 * refuses misfits one by one; SendRuneSyn and SendRuneRefin then check the filled crucible again
 * before they change the store. Attack bonuses of the hero show whether the wearer was kept in
 * step.
 */
#include "heroes/runes/rune_rules.h"

#include "platform/base/text.h"
#include "support/test_player.h"

namespace veyloran::heroes {
namespace {

constexpr HeroId kHero{0, 0};

/// Stores `count` heroic runes that give 100 attack.
void AddRunes(TestPlayer& player, int grade, int count) {
  for (int i = 0; i < count; ++i)
    player.data.AllRune.Add({.grade = grade, .attributes = {{Attribute::Attack, 100}}});
  // Runes are added to the record directly, so it has to be saved here for the later IsSaved
  // checks to speak for the rule under test.
  player.SaveAll();
}

double AttackBonus(const Player& player) { return player.AllCT(kHero).AllBonusAttribute[Attribute::Attack]; }

TEST(RuneRules, ARuneTakesTheFirstFreeSlot) {
  TestPlayer player;
  AddRunes(player, 0, 7);
  for (int i = 0; i < kGearSlotCount; ++i) ASSERT_TRUE(SendRuneEQ(player, kHero, {0, i}));
  EXPECT_EQ(SendRuneEQ(player, kHero, {0, 6}).refusal(), "符文装备已满");
  SendRuneUns(player, {0, 2});
  // Six runes of 100 attack were worn and one came off, which leaves 500. Slot 2 is now the first
  // free one, and the seventh rune has to land there.
  EXPECT_EQ(AttackBonus(player), 500);
  ASSERT_TRUE(SendRuneEQ(player, kHero, {0, 6}));
  EXPECT_EQ(player.data.AllRune.pages[0][6].wearer, (Wearer{2, kHero}));
  EXPECT_TRUE(player.IsSaved());
}

TEST(RuneRules, FiveUnwornRunesAlikeFuseIntoTheFirstSlotsPlace) {
  TestPlayer player;
  AddRunes(player, 1, 6);
  // The six runes of grade 1 take indexes 0 to 5, and these two of grade 4 take 6 and 7. One top
  // rune may enter the crucible, but a second is refused, as it cannot be fused further.
  AddRunes(player, 4, 2);
  const RuneStore& store = player.data.AllRune;
  RuneCrucible top;
  ASSERT_TRUE(top.PutIn(store, {0, 6}));
  EXPECT_EQ(top.PutIn(store, {0, 6}).refusal(), "凹槽内已有符能");
  EXPECT_EQ(top.PutIn(store, {0, 0}).refusal(), "请选择同种,同等级符能");
  EXPECT_EQ(top.PutIn(store, {0, 7}).refusal(), "符能已经到达最高等级");
  EXPECT_EQ(SendRuneSyn(player, top).refusal(), "需要5个符能合成");

  RuneCrucible crucible;
  for (const int index : {5, 0, 1, 3, 4}) ASSERT_TRUE(crucible.PutIn(store, {0, index}));
  EXPECT_EQ(crucible.PutIn(store, {0, 2}).refusal(), "符能合成凹槽已满");
  // The rune is put on after it entered the crucible, so fusing has to look at the wearer again.
  ASSERT_TRUE(SendRuneEQ(player, kHero, {0, 3}));
  EXPECT_EQ(SendRuneSyn(player, crucible).refusal(), "请卸下已装备符文, 再合成");
  SendRuneUns(player, {0, 3});
  ASSERT_TRUE(SendRuneSyn(player, crucible));
  // Index 5 went in first, so the new rune takes its place, and 0, 1, 3 and 4 vanish. The
  // remaining 2, 5, 6 and 7 close up to 0, 1, 2 and 3. Sorting lists the highest grade first: 2
  // and 3, then the new rune at 1, then 0.
  EXPECT_EQ(SortedRunes(store, {}), (std::vector<StorePosition>{{0, 2}, {0, 3}, {0, 1}, {0, 0}}));
  EXPECT_EQ(RuneName(store.pages[0][1]), "三级英勇符能");
  EXPECT_EQ(store.pages[0][1].attributes.size(), 3);
  EXPECT_TRUE(player.IsSaved());
}

TEST(RuneRules, RefiningChargesByGradeAndReplacesWhatTheWearerHad) {
  for (const auto& [grade, price] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}}) {
    TestPlayer player;
    AddRunes(player, grade, 1);
    ASSERT_TRUE(SendRuneEQ(player, kHero, {}));
    const Rune& rune = player.data.AllRune.pages[0][0];
    RuneCrucible crucible;
    EXPECT_EQ(SendRuneRefin(player, crucible, RuneRefining::Reroll).refusal(), "请先放入符能");
    ASSERT_TRUE(crucible.PutIn(player.data.AllRune, {}));
    // Pays for exactly one reroll and one reforge. The second reroll must therefore be refused,
    // and must leave the other item for the reforge.
    player.Give(fmt::format("1_14*{0}%1_15*{0}", price));

    ASSERT_TRUE(SendRuneRefin(player, crucible, RuneRefining::Reroll));
    ASSERT_EQ(rune.attributes.size(), 1);
    // The rune started with 100, so an amount of 200 or more proves that it was rolled anew.
    EXPECT_GE(rune.attributes[0].amount, 200);
    EXPECT_EQ(AttackBonus(player), rune.attributes[0].amount);
    EXPECT_EQ(SendRuneRefin(player, crucible, RuneRefining::Reroll).refusal(), "道具不足");

    ASSERT_TRUE(SendRuneRefin(player, crucible, RuneRefining::Reforge));
    // Grades 0 to 4 give 1, 2, 3, 4 and 4 attributes.
    EXPECT_EQ(rune.attributes.size(), std::min(grade + 1, 4));
    EXPECT_EQ(player.data.Count(props::kRuneFlame) + player.data.Count(props::kRunePotion), 0);
    EXPECT_TRUE(player.IsSaved());
  }
}

}  // namespace
}  // namespace veyloran::heroes
