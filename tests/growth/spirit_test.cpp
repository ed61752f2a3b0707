/*
 * Drives three ways of strengthening the spirit, its grades, its skill and its secret arts, and
 * checks prices, refusals, hero bonuses and saving. Scripted dice settle the skill's attempts, so
 * their outcome is fixed.
 */
#include "growth/spirit/spirit_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::growth {
namespace {

TEST(Spirit, GradesRaiseTheHeroesOwnedThenAndSaveThePower) {
  TestPlayer player;
  player.data.CeleStialGrade = 436;
  player.Give("1_6*999999");
  EXPECT_EQ(ReceiveCeleStialUpGrade(player).refusal(), "金币不足");
  player.Give("0_1*99999999");
  const MainDataSave before = player.data;
  for (int grade = 436; grade < 450; ++grade) ASSERT_TRUE(ReceiveCeleStialUpGrade(player));
  EXPECT_EQ(ReceiveCeleStialUpGrade(player).refusal(), "天灵已满级, 后续敬请期待");
  EXPECT_EQ(player.data.NowAchNum[0], 14);
  EXPECT_TRUE(player.IsSaved());
  // Fourteen prices rise evenly from 8820 to 9080, so their sum is 14 / 2 times the first plus the
  // last.
  EXPECT_EQ(before.Count(props::kSpiritOrb) - player.ReadPropNum(props::kSpiritOrb), 7 * (8820 + 9080));
  EXPECT_EQ(before.Count(props::kGold) - player.ReadPropNum(props::kGold), 7 * (437000 + 450000));
  const AttributeValues& bonus = player.data.Hero({0, 0}).AllBonusAttribute;
  EXPECT_NEAR(bonus[Attribute::Attack], 35 + 810 * 0.003, 1e-4);
  EXPECT_NEAR(bonus[Attribute::Accuracy], 0.3, 1e-4);
  EXPECT_FLOAT_EQ(SpiritStepTotal(450, 2).amount, 3800);
  EXPECT_FLOAT_EQ(SpiritStepTotal(450, 6).amount, 11.1F);

  // A hero gained afterwards starts without the bonus of the grades.
  player.Give("8_0_1*1");
  EXPECT_EQ(player.data.Hero({0, 1}).AllBonusAttribute, AttributeValues{});
}

TEST(Spirit, TheFirstAttemptFailsAndTheTenthCannot) {
  // The rolls fit a win when the roll is below the number of earlier failures: 0 < 0 fails first,
  // 8 < 8 fails ninth, 8 < 9 wins tenth.
  ScriptedRandom dice({0, 8, 8, 8, 8, 8, 8, 8, 8, 8});
  TestPlayer player(dice);
  player.Give("1_7*133");
  // A failed attempt is still a granted request, holding false; a refusal carries a text instead.
  for (int attempt = 0; attempt < 9; ++attempt) EXPECT_FALSE(*ReceiveCeleStialSkill1(player));
  EXPECT_TRUE(player.IsSaved());
  EXPECT_TRUE(*ReceiveCeleStialSkill1(player));
  EXPECT_EQ(player.data.CSSkillGN, 0);
  EXPECT_EQ(player.data.Hero({0, 0}).AllBonusAttribute[Attribute::Hp], 1000);
  EXPECT_TRUE(player.IsSaved());
  EXPECT_EQ(ReceiveCeleStialSkill1(player).refusal(), "能量星辰不足");
  player.data.CeleStialSkill = 15;
  EXPECT_EQ(ReceiveCeleStialSkill1(player).refusal(), "技能等级已满");
}

TEST(Spirit, SecretArtsEndAtLevelNine) {
  TestPlayer player;
  player.Give("1_8*859");
  for (int level = 0; level < 9; ++level) ASSERT_TRUE(ReceiveCeleStialOccult(player, 1));
  EXPECT_EQ(ReceiveCeleStialOccult(player, 1).refusal(), "天灵秘术已满级");
  EXPECT_EQ(ReceiveCeleStialOccult(player, 0).refusal(), "秘术宝石不足");
  // Nine levels cost 810 of the 859 shards, and the 49 left are too few for the other art's first
  // level.
  EXPECT_EQ(player.ReadPropNum(props::kSecretShard), 49);
  EXPECT_TRUE(player.IsSaved());
  EXPECT_EQ(OccultInformation(1, 4).second, "Lv.5 战斗开始，我方全体英雄吸血加2%");
  EXPECT_EQ(OccultInformation(1, 9).first, "Lv.9天灵释放技能后，回复我方全体英雄19%生命");
}

}  // namespace
}  // namespace veyloran::growth
