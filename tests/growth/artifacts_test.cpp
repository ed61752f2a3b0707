/*
 * Exercises the artifact rules on the heroes' real totals, measured against copies of the player
 * data, so a step that changes an artifact but not its wearer is noticed. An artifact is put on a
 * hero, then graded, given gem levels and enchanted, and its bonuses go along when it changes
 * hands. Enchantment slots are locked until ReceiveArtifactLock switches them, so the tests call
 * it to open a slot for redrawing.
 */
#include "growth/artifacts/artifact_rules.h"
#include "support/same_hero.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::growth {
namespace {

using enum Attribute;

constexpr HeroId kFirst{0, 0};
constexpr HeroId kSecond{0, 6};

double Gained(const Player& player, const MainDataSave& before, Attribute type) {
  return player.data.Hero(kFirst).Total(type) - before.Hero(kFirst).Total(type);
}

TEST(Artifacts, TheFifthGradeGivesTheBonusAndOpensALockedSlot) {
  // An enchantment takes two draws, first the attribute and then the quality. The 5 gives Dodge
  // when the slot opens, and the 0 gives CritRate at the redraw.
  ScriptedRandom dice({5, 97, 0, 98});
  TestPlayer player(dice);
  // 1500 of 1_9 is 100 + 200 + 300 + 400 + 500, so it is used up by the fifth grade and the sixth
  // is refused.
  player.Give("1_9*1500%0_1*999999");
  const MainDataSave before = player.data;
  ASSERT_TRUE(ReceiveArtifactRole(player, 0, kFirst));
  for (int grade = 0; grade < 5; ++grade) ASSERT_TRUE(ReceiveArtifactUpGrade(player, 0));
  const std::pair<Attribute, double> gains[]{
      {Attack, 810}, {Defence, 1424}, {Hp, 3014}, {DamageReduction, 2}, {Dodge, 16}};
  for (const auto& [type, amount] : gains) EXPECT_DOUBLE_EQ(Gained(player, before, type), amount);
  EXPECT_EQ(player.data.MainTaskNum[2], 5);
  EXPECT_EQ(ReceiveArtifactUpGrade(player, 0).refusal(), "升级材料不足");
  EXPECT_EQ(ReceiveArtifactEnchanting(player, 0).refusal(), "全部锁定无法附魔");
  EXPECT_TRUE(player.IsSaved());

  // Unlocks the slot whose lock caused the refusal above. The redraw replaces the old attribute,
  // so the gain in Dodge goes back to 0.
  ReceiveArtifactLock(player, 0, 0);
  ASSERT_TRUE(ReceiveArtifactEnchanting(player, 0));
  EXPECT_DOUBLE_EQ(Gained(player, before, Dodge), 0);
  EXPECT_DOUBLE_EQ(Gained(player, before, CritRate), 20);
  EXPECT_EQ(player.data.ArtifactEnchantingNum, 9);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Artifacts, EachQualityEndsAtItsThreshold) {
  const std::pair<int, int> cases[]{{39, 0}, {40, 1}, {69, 1}, {70, 2}, {89, 2},
                                    {90, 3}, {94, 3}, {95, 4}, {99, 5}};
  for (const auto& [roll, quality] : cases) {
    ScriptedRandom dice({11, roll});
    EXPECT_EQ(EnRan(dice), (Enchantment{quality, SpeedPercent})) << roll;
  }
}

TEST(Artifacts, TooLittleGoldRefusesEveryStepAndChangesNothing) {
  TestPlayer player;
  player.Give("1_9*100%1_10*50");
  player.data.ArtifactEnchanting[0][0] = Enchantment{0, Dodge};
  ReceiveArtifactLock(player, 0, 0);
  // Material is at hand and the slot is filled and unlocked, so gold alone is lacking: 19999 is
  // one short of the first grade's 20000.
  player.data.AllPropN[props::kGold] = 19999;
  const MainDataSave before = player.data;
  EXPECT_EQ(ReceiveArtifactUpGrade(player, 0).refusal(), "金币不足");
  EXPECT_EQ(ReceiveArtifactEnchanting(player, 0).refusal(), "金币不足");
  EXPECT_EQ(ReceiveArtifactGemstone(player, 0, 0).refusal(), "金币不足");
  EXPECT_TRUE(player.data == before);
}

TEST(Artifacts, LocksKeepTheirSlotsAndRaiseThePrice) {
  TestPlayer player;
  const Enchantment kept{5, HpPercent};
  player.data.ArtifactEnchanting[3] = {kept, Enchantment{0, Dodge}, kept};
  // Opens slot 1 and leaves the kept ones in slots 0 and 2 locked, and those two locks bring the
  // gold price to 60000.
  ReceiveArtifactLock(player, 3, 1);
  EXPECT_EQ(EnchantPrice(player.data, 3, EnchantCoin::Gold).count, 60000);

  ReceiveArtifactEnCoin(player, EnchantCoin::EnchantGold);
  player.Give("1_11*32");
  for (int enchant = 0; enchant < 10; ++enchant) ASSERT_TRUE(ReceiveArtifactEnchanting(player, 3));
  EXPECT_EQ(player.data.ArtifactEnchantingNum, 0);
  EXPECT_EQ(player.data.ArtifactEnchanting[3][0], kept);
  EXPECT_EQ(player.data.ArtifactEnchanting[3][2], kept);
  // Slot 3 has not been opened, and ten draws must not fill it.
  EXPECT_FALSE(player.data.ArtifactEnchanting[3][3]);
  const MainDataSave before = player.data;
  EXPECT_EQ(ReceiveArtifactEnchanting(player, 3).refusal(), "水晶不足");
  EXPECT_TRUE(player.data == before);
}

TEST(Artifacts, AllThatOneGainedMovesWithItThereAndBack) {
  TestPlayer player;
  // Grade n takes 100n of 1_9, and 100 * 465 = 46500 covers thirty. Gem level n takes 50n of 1_10,
  // and 50 * 55 = 2750 covers ten.
  player.Give("8_0_6*1%1_9*46500%1_10*2750%0_1*14820000");
  const MainDataSave bare = player.data;
  ASSERT_TRUE(ReceiveArtifactRole(player, 1, kFirst));
  for (int grade = 0; grade < 30; ++grade) ASSERT_TRUE(ReceiveArtifactUpGrade(player, 1));
  for (int level = 0; level < 10; ++level) ASSERT_TRUE(ReceiveArtifactGemstone(player, 1, 1));
  ReceiveArtifactLock(player, 1, 4);
  ASSERT_TRUE(ReceiveArtifactEnchanting(player, 1));
  EXPECT_EQ(ReceiveArtifactUpGrade(player, 1).refusal(), "神器 已满级");
  EXPECT_EQ(ReceiveArtifactGemstone(player, 1, 1).refusal(), "宝石已满级,无法升级");
  EXPECT_EQ(ReceiveArtifactGemstone(player, 1, 0).refusal(), "宝石碎片不足");
  // Thirty grades cost 20000 * 465, ten gem levels cost 100000 * 55, and the last 100000 is the
  // one enchantment.
  EXPECT_EQ(bare.Count(props::kGold) - player.ReadPropNum(props::kGold), 9300000 + 5500000 + 100000);
  EXPECT_EQ(ReceiveArtifactRole(player, 2, kFirst).refusal(), "人物已装备神器");
  EXPECT_EQ(HeroesWithoutArtifact(player.data), std::vector{kSecond});
  const MainDataSave worn = player.data;

  // The artifact goes straight from one hero to the other, and the first must be left exactly as
  // before wearing it.
  ASSERT_TRUE(ReceiveArtifactRole(player, 1, kSecond));
  ExpectSameStrength(player.data.Hero(kFirst), bare.Hero(kFirst));
  // A lower bound, not the exact gain: 266 * 24 + 81 * 336 = 33600.
  EXPECT_GT(player.data.Hero(kSecond).Total(Attack), bare.Hero(kSecond).Total(Attack) + 266 * 24 + 81 * 336);
  EXPECT_TRUE(player.IsSaved());

  ASSERT_TRUE(ReceiveArtifactRole(player, 1, kFirst));
  // Both heroes must match the earlier copy, so strength lost or added by a move shows up here.
  for (const HeroId hero : {kFirst, kSecond}) ExpectSameStrength(player.data.Hero(hero), worn.Hero(hero));
  EXPECT_NEAR(player.data.MaxCombateValue2, worn.MaxCombateValue2, 0.01);
}

}  // namespace
}  // namespace veyloran::growth
