/*
 * Checks that a rebirth takes a hero back to its starting strength and returns what its growth
 * cost, for a price of 200 crystals. One test grows heroes through the level, star, talent and
 * awakening requests, then compares the record and the bag with a copy taken before. The others
 * write record fields directly, to pin the refund list and the order of the candidates.
 */
#include "growth/rebirth/rebirth_rules.h"
#include "heroes/awakening/awakening_rules.h"
#include "heroes/levels/level_rules.h"
#include "heroes/stars/star_rules.h"
#include "heroes/talents/talent_rules.h"
#include "support/same_hero.h"
#include "support/test_player.h"

namespace veyloran::growth {
namespace {

/// Takes every kind of step as far as it goes. The awakenings come between levels, but after the last star,
/// whose share of a percentage would be cut to a whole number.
void RaiseToTheTop(Player& player, HeroId hero) {
  // Forty rounds of 5 ask for 200 levels. The results are dropped because steps already at their
  // top refuse in the later rounds.
  for (int round = 0; round < 40; ++round) {
    (void)heroes::CardRoleUpGrade(player, hero, 5);
    (void)heroes::CardRoleUpStar(player, hero);
    (void)heroes::TalentTraining(player, hero);
    (void)heroes::TalentUpGrade(player, hero);
    if (round < kTopStar) continue;
    heroes::ReceiveAwakenChall(player, hero, true);
    (void)heroes::SendAwakenAS(player, hero, round % 3);
  }
}

TEST(Rebirth, UndoesAllGrowthAndReturnsWhatItCost) {
  for (const HeroId hero : {HeroId{0, 3}, HeroId{1, 5}}) {
    TestPlayer player;
    player.data.MainGrade = kTopPlayerLevel;
    for (int gem = 0; gem < 24; ++gem) player.data.AllPropN[props::TalentGem(gem, 0)] = 99999;
    player.Give(fmt::format("8_{0}*1%2_{0}*5510%0_1*99999999%2_2_3*9999%1_16*999%1_17*999%1_18*999",
                            hero.ToString()));
    const MainDataSave before = player.data;
    RaiseToTheTop(player, hero);
    // Refers to the live record, so the comparison after the rebirth reads the reset values.
    const CharacterData& record = player.data.Hero(hero);
    ASSERT_EQ(record.RoleStar, kTopStar);
    ASSERT_EQ(record.Talent, kTopTalent);
    ASSERT_EQ(record.AwakeningCount(), kAwakeningSteps);

    // Even with this multiplier at 2 the refund must come back just once, or the bag would not
    // match `expected`.
    player.data.AllRewardNum = 2;
    ASSERT_TRUE(ReceiveRoleReborn(player, hero));
    ExpectSameStrength(record, before.Hero(hero));
    EXPECT_NEAR(player.data.MaxCombateValue2, before.MaxCombateValue2, 1);
    EXPECT_EQ(player.data.AllStarRN, before.AllStarRN);
    Bag expected = before.AllPropN;
    expected[props::kCrystal] -= 200;
    EXPECT_TRUE(player.data.AllPropN == expected);
    EXPECT_TRUE(player.IsSaved());
    EXPECT_EQ(ReceiveRoleReborn(player, hero).refusal(), "请先选择重生人物");
  }
}

TEST(Rebirth, RefundIsListedInOrderAndDropsTheSmallChange) {
  TestPlayer player;
  CharacterData& record = player.data.Hero({0, 0});
  record.Grade = 3;
  EXPECT_EQ(RebirthRefund(player.data, {0, 0}).ToString(), "2_2_0*1");

  record.Grade = 13;
  record.NowExperience = 4000;
  record.RoleStar = 3;
  record.Talent = 4;
  record.CompleteTalent[2] = true;
  // One entry per awakening names the kind chosen, at 200 each: kind 2 once gives 1_18*200, and
  // kind 0 twice gives 1_16*400.
  record.RoleAwakenType = {2, 0, 0};
  EXPECT_EQ(RebirthRefund(player.data, {0, 0}).ToString(),
            "0_1*1125000%2_0_0*90%2_3_1*2200%2_3_2*2200%2_3_3*2200%2_3_4*2200%2_3_9*300%"
            "2_2_0*1%2_2_1*1%2_2_2*1%2_2_3*1%1_16*400%1_18*200");
}

TEST(Rebirth, ListsLevelledHeroesLowestFirstAndTakesExactlyItsPrice) {
  TestPlayer player;
  player.Give("8_0_4*1%8_0_9*1%8_1_0*1");
  player.data.Hero({0, 0}).Grade = player.data.Hero({1, 0}).Grade = 5;
  player.data.Hero({0, 9}).Grade = 2;
  // Hero 0_4 was not levelled and stays out; 0_0 and 1_0 tie at level 5 and follow in id order.
  EXPECT_EQ(RebirthCandidates(player.data), (std::vector<HeroId>{{0, 9}, {0, 0}, {1, 0}}));

  player.data.AllPropN[props::kCrystal] = 200;
  ASSERT_TRUE(ReceiveRoleReborn(player, {0, 9}));
  const MainDataSave before = player.data;
  EXPECT_EQ(ReceiveRoleReborn(player, {0, 0}).refusal(), "水晶不足");
  EXPECT_TRUE(player.data == before);
}

}  // namespace
}  // namespace veyloran::growth
