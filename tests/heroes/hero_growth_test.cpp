/*
 * Checks how a hero grows through levels, stars, talents, skins, bonds, the sword heart and
 * awakenings, and how the roster is ordered. Apart from the roster and food tests, the tests share
 * a fixture whose `starter` is the live record of hero 0_0. They set its fields directly to reach
 * a situation, send requests, and check the refusal or the exact gain. The kinds of growth meet in
 * one test, which raises a hero to the top and holds the summed costs and gains against what the
 * steps really took and gave.
 */
#include "hub/rules/hero_growth.h"

#include "heroes/awakening/awakening_rules.h"
#include "heroes/bonds/bond_rules.h"
#include "heroes/levels/level_rules.h"
#include "heroes/roster/roster_rules.h"
#include "heroes/skins/skin_rules.h"
#include "heroes/stars/star_rules.h"
#include "heroes/sword_heart/sword_heart_rules.h"
#include "heroes/talents/talent_rules.h"
#include "support/test_player.h"

namespace veyloran::heroes {
namespace {

using enum Attribute;
constexpr HeroId kStarter{0, 0};  // a warrior

/// A new player, and the record of the hero that everyone starts with.
class HeroGrowth : public testing::Test {
 protected:
  TestPlayer player;
  // Must be declared after `player`, since members are initialised in that order and this one
  // refers into it.
  CharacterData& starter = player.AllCT(kStarter);
};

TEST(HeroRoster, OwnedHeroesLeadByLevelAndEverySortTurnsTiesRound) {
  TestPlayer player;
  player.Give("8_0_5*1%8_1_2*1");
  player.AllCT({0, 5}).Grade = 3;
  RosterOrder order(player.data);
  const auto firstCards = [&] {
    const auto& heroes = order.heroes();
    return fmt::format("{} {} {} {}", heroes[0].ToString(), heroes[1].ToString(), heroes[2].ToString(),
                       heroes[3].ToString());
  };
  order.IsHave(player.data);
  order.IsGrade(player.data);
  EXPECT_EQ(firstCards(), "0_5 1_2 0_0 0_1");
  // The neighbours wrap round: the last hero stands before the first, and the first after the
  // last.
  EXPECT_EQ(order.Beside({0, 5}, -1), (HeroId{1, 5}));
  EXPECT_EQ(order.Beside({1, 5}, 1), (HeroId{0, 5}));

  player.AllCT({0, 5}).Grade = 4;
  order.IsGrade(player.data);
  order.IsGrade(player.data);
  // Two calls after a change of level turn the tied 0_0 and 1_2 round only once.
  EXPECT_EQ(firstCards(), "0_5 0_0 1_2 0_1");

  // A hero gained since the roster was built has it sorted at every opening.
  player.Give("8_0_9*1");
  order.IsHave(player.data);
  EXPECT_EQ(firstCards(), "0_5 0_9 1_2 0_0");
  order.IsHave(player.data);
  EXPECT_EQ(firstCards(), "0_5 0_0 1_2 0_9");
}

TEST(HeroLevels, FoodIsEatenSmallestFirstAndItsRestCarriesOn) {
  struct Case {
    int playerLevel, level, stored;
    const char* food;
    int wanted, levelAfter, storedAfter;
    const char* foodLeft;
  };
  // Reaching level 2 costs 2000 and level 3 costs 3000; levels 21 and 22 cost 21000 and 22000. In
  // the fourth case six foods of 5000 and two of 10000 give 50000, and 7000 stay stored. In the
  // second the player's level 2 stops the hero and the remaining 3000 are kept. In the third the
  // stored 3000 pay for the level, so no food is eaten.
  for (const Case& test :
       std::initializer_list<Case>{{5, 1, 0, "2_2_0*1", 1, 3, 0, "-1"},
                                   {2, 1, 0, "2_2_0*1", 1, 2, 3000, "-1"},
                                   {3, 2, 3000, "2_2_0*1", 1, 3, 0, "2_2_0*1"},
                                   {60, 20, 0, "2_2_0*6%2_2_1*3%2_2_3*1", 2, 22, 7000, "2_2_1*1%2_2_3*1"},
                                   {60, 20, 0, "2_2_0*6", 5, 21, 9000, "-1"},
                                   {200, 199, 0, "2_2_3*50", 200, 200, 0, "2_2_3*11"}}) {
    SCOPED_TRACE(test.food);
    TestPlayer player;
    CharacterData& record = player.AllCT(kStarter);
    player.data.MainGrade = test.playerLevel;
    record.Grade = test.level;
    record.NowExperience = test.stored;
    player.Give(test.food);

    EXPECT_EQ(*CardRoleUpGrade(player, kStarter, test.wanted), test.levelAfter - test.level);
    EXPECT_EQ(record.NowExperience, test.storedAfter);
    EXPECT_EQ(record.AllBasicsAttribute[Attack], 810 + 9 * (test.levelAfter - test.level));
    PropList left;
    for (int size = 0; size < 4; ++size)
      left.Add(props::HeroFood(size), player.ReadPropNum(props::HeroFood(size)));
    EXPECT_EQ(left.WithoutZeros().ToString(), test.foodLeft);
    EXPECT_EQ(player.data.DayTaskNum[3], 1);
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST_F(HeroGrowth, TheFoodAloneMustCoverALevelAndIsAskedForFirst) {
  player.data.MainGrade = starter.Grade = 9;
  starter.NowExperience = 9000;
  player.Give("2_2_0*1");
  // One food of 5000 is refused despite the 9000 stored. Two foods pass that check and meet the
  // level cap, so the food is checked first.
  EXPECT_EQ(CardRoleUpGrade(player, kStarter, 1).refusal(), "经验道具不足");
  player.Give("2_2_0*1");
  EXPECT_EQ(CardRoleUpGrade(player, kStarter, 1).refusal(), "英雄等级已到达玩家等级");
}

TEST_F(HeroGrowth, AStarPaysForPastLevelsAndCutsThePercentagePart) {
  starter.Grade = 60;
  starter.AllPerPlus[0] = 10;
  player.Spend({{props::kGold, player.ReadPropNum(props::kGold)}});
  EXPECT_EQ(CardRoleUpStar(player, kStarter).refusal(), "英雄碎片不足");
  player.Give("2_0_0*30");
  EXPECT_EQ(CardRoleUpStar(player, kStarter).refusal(), "金币不足");
  player.Give("0_1*100000");
  ASSERT_TRUE(CardRoleUpStar(player, kStarter));

  // A star raises the gain per level for the 60 levels already taken too: 564 is 60 * 9.4.
  EXPECT_NEAR(starter.AllBasicsAttribute[Attack], 810 + 564, 0.01);
  EXPECT_NEAR(starter.AllBasicsAttribute[Defence], 390 + 402, 0.01);
  // The 10% share of the new 564 is 56.4 and is cut to 56; 108 is the star's own bonus.
  EXPECT_EQ(starter.AllBonusAttribute[Attack], 108 + 56);
  EXPECT_EQ(starter.AllBonusAttribute[Hp], 288);
  // Combat value counts attack and defence five times and HP twice, base and bonus alike.
  EXPECT_NEAR(starter.CombatValue2, 272200 + 5 * (564 + 164 + 402 + 78) + 2 * (1920 + 288), 0.1);
  EXPECT_EQ(player.data.AllStarRN, 2);

  starter.RoleStar = kTopStar;
  EXPECT_EQ(CardRoleUpStar(player, kStarter).refusal(), "已满星");
  EXPECT_FLOAT_EQ(LevelGrowth(kStarter, 15)[Attack], 641.1F);
  EXPECT_FLOAT_EQ(StarBonus(kStarter, 14)[Attack], 21287.6F);
  EXPECT_FLOAT_EQ(LevelGrowth({1, 5}, 3)[Hp], 141);
}

TEST_F(HeroGrowth, TrainingTakesEverySlotWithGemsOrNone) {
  EXPECT_EQ(TalentTraining(player, kStarter).refusal(), "天赋道具不足");
  player.Spend({{props::kGold, player.ReadPropNum(props::kGold) - 49999}});
  player.Give("2_3_1*100%2_3_2*99%2_3_4*100");
  EXPECT_EQ(TalentTraining(player, kStarter).refusal(), "金币不足");
  player.Give("0_1*1");
  ASSERT_TRUE(TalentTraining(player, kStarter));
  // Slots 1 and 4 have their 100 gems; slot 2 has 99 and slot 3 none, so both are passed over. The
  // two trained slots cost 50000 gold together, which is why 49999 was refused.
  EXPECT_EQ(starter.CompleteTalent, (std::array{true, false, false, true}));
  EXPECT_EQ(starter.AllBonusAttribute[Attack], 98);
  EXPECT_EQ(starter.AllBonusAttribute[CritResistance], 0.5);

  EXPECT_EQ(TalentUpGrade(player, kStarter).refusal(), "金币不足");
  player.Give("0_1*100000");
  EXPECT_EQ(TalentUpGrade(player, kStarter).refusal(), "");
}

TEST_F(HeroGrowth, TheSeventhTalentNeedsItsLevelAndGivesItsSkinOnce) {
  EXPECT_FALSE(ReceiveSSkin(player, {kStarter, 1}));
  // The second pass sets the hero back to talent 6, as when it grows again after a rebirth. The
  // skin is already owned then and must not be listed twice.
  for (int life = 0; life < 2; ++life) {
    starter.Talent = 6;
    starter.CompleteTalent.fill(true);
    starter.Grade = 53;
    player.Give("0_1*100000");
    EXPECT_EQ(TalentUpGrade(player, kStarter).refusal(), "英雄等级不足");
    starter.Grade = 54;
    ASSERT_TRUE(TalentUpGrade(player, kStarter));
    EXPECT_EQ(starter.HaveSkin, (std::vector{0, 1}));
  }
  EXPECT_EQ(starter.AllBonusAttribute, AttributeValues{}) << "this talent works in battle only";
  EXPECT_TRUE(ReceiveSSkin(player, {kStarter, 1}));
  EXPECT_EQ(player.Reloaded().Hero(kStarter).InUeSkin, 1);
}

TEST_F(HeroGrowth, TheSumsOfAFinishedHeroAreWhatItsStepsCostAndGave) {
  player.data.MainGrade = kTopPlayerLevel;
  for (int gem = 0; gem < 24; ++gem) player.SaveAllProp({{props::TalentGem(gem, 0), 50000}});
  player.Give("0_1*99000000%2_0_0*9000%2_2_3*9000%1_17*200");
  const Bag before = player.data.AllPropN;
  ASSERT_TRUE(CardRoleUpGrade(player, kStarter, kTopPlayerLevel));
  for (int star = 1; star < kTopStar; ++star) ASSERT_TRUE(CardRoleUpStar(player, kStarter));
  for (int talent = 0; talent < kTopTalent; ++talent)
    ASSERT_TRUE(TalentTraining(player, kStarter) && TalentUpGrade(player, kStarter));
  EXPECT_EQ(TalentTraining(player, kStarter).refusal(), "天赋已满");
  EXPECT_EQ(TalentUpGrade(player, kStarter).refusal(), "天赋已满");
  // Comes after the last star, whose percentage part would otherwise be cut to a whole number and
  // upset the sums below.
  ReceiveAwakenChall(player, kStarter, true);
  ASSERT_TRUE(SendAwakenAS(player, kStarter, 1));

  const std::int64_t eaten = 9000 - player.ReadPropNum(props::HeroFood(3));
  EXPECT_EQ(ExperienceFed(starter), eaten * 50000);
  // GrowthPaid leaves out the experience, so the food eaten is added by hand; the bag then matches
  // only if the other costs are listed in full.
  player.SaveAllProp(GrowthPaid(kStarter, starter).Add(props::HeroFood(3), eaten));
  EXPECT_TRUE(player.data.AllPropN == before);

  // Since stars pay for past levels, all 200 levels end up at the top star's gain of 641.1.
  EXPECT_NEAR(starter.AllBasicsAttribute[Attack], 810 + 200 * 641.1, 0.1);
  for (const auto& [type, amount] : GrowthGained(kStarter, starter))
    player.AllRoleAttri0(kStarter, {{type, -amount}});
  for (const double bonus : starter.AllBonusAttribute) EXPECT_NEAR(bonus, 0, 0.1);
}

TEST_F(HeroGrowth, BondsComeInOrderAndReachLaterHeroesToo) {
  player.data.AllStarRN = 29;
  EXPECT_EQ(CardRoleFetters(player, 1).refusal(), "需先激活上一个羁绊");
  EXPECT_EQ(CardRoleFetters(player, 0).refusal(), "星星数不足无法激活");
  // The new hero's star lifts the total above 29, and the first bond opens.
  player.Give("8_0_1*1");
  ASSERT_TRUE(CardRoleFetters(player, 0));
  EXPECT_FALSE(CardRoleFetters(player, 0));
  // Gained after the bond and still given its bonus, unlike the spirit's grades, which stay with
  // the heroes owned at the time.
  player.Give("8_0_2*1");
  for (const HeroId hero : player.data.OwnedHeroes())
    EXPECT_EQ(player.AllCT(hero).AllBonusAttribute[CritRate], 5);
}

TEST_F(HeroGrowth, TheSwordHeartBuysEveryLevelCoveredAndItsOwnPowerCountsNextTime) {
  MainDataSave& data = player.data;
  data.BreeWNextCV = data.MaxCombateValue() - 76;
  // A surplus of 76 over the threshold buys nothing, while one of 300 buys two levels in one
  // request.
  EXPECT_EQ(BreeWUpGrade(player).refusal(), "战力不足");
  data.BreeWNextCV = data.MaxCombateValue() - 300;
  EXPECT_EQ(*BreeWUpGrade(player), 2);
  EXPECT_EQ(SwordHeartGain(data), 69 + 2 * 70);
  EXPECT_EQ(starter.AllBonusAttribute[Hp], 20);
}

TEST_F(HeroGrowth, AnAwakeningIsSuppressedWonAndBoughtTenTimes) {
  EXPECT_EQ(SendAwakenSuppress(player, std::nullopt).refusal(), "请选择人物");
  EXPECT_EQ(SendAwakenSuppress(player, kStarter).refusal(), "灵威宝玉, 不足");
  player.Give("1_19*2%1_17*1999");
  ASSERT_TRUE(SendAwakenSuppress(player, kStarter));
  ReceiveAwakenChall(player, kStarter, false);
  EXPECT_EQ(SendAwakenSuppress(player, kStarter).refusal(), "已压制");
  EXPECT_FALSE(SendAwakenAS(player, kStarter, 1)) << "the stage is not won";

  for (int stage = 1; stage <= kAwakeningSteps; ++stage) {
    ASSERT_TRUE(CanChallengeAwakening(player.data, kStarter));
    ReceiveAwakenChall(player, kStarter, true);
    EXPECT_FALSE(player.data.AwakenSuppress[kStarter]);
    // A won stage must be paid for with a chosen attribute before the next challenge.
    EXPECT_EQ(CanChallengeAwakening(player.data, kStarter).refusal(), "本阶段以觉醒请选择属性");
    // Each step costs 200 orbs: nine take 1800 of the 1999, and the 199 left are one short.
    if (stage == kAwakeningSteps) {
      EXPECT_EQ(SendAwakenAS(player, kStarter, 1).refusal(), "觉醒宝珠不足");
      player.Give("1_17*1");
    }
    ASSERT_TRUE(SendAwakenAS(player, kStarter, 1));
  }
  EXPECT_EQ(starter.AllBonusAttribute[Defence], 390);
  EXPECT_EQ(CanChallengeAwakening(player.data, kStarter).refusal(), "已全部觉醒完毕");
  EXPECT_EQ(SendAwakenSuppress(player, kStarter).refusal(), "已经全部觉醒");
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::heroes
