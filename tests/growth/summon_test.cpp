/*
 * Checks which prizes a summon draws, how often, and what granting them does to the player. A
 * generator with a fixed seed tests the odds over many draws, while scripted rolls pin the
 * thresholds and feed the whole request. The last test spends points in the shop.
 */
#include "growth/summon/summon_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::growth {
namespace {

/// Hero, fragments, strengthening stones, refining stones, food, talent gems.
int ColumnOf(PropId id) {
  if (id.Class() == PropClass::Hero) return 0;
  // Must precede the row rule: fragment 2_0_4 has row 0 and would land in column 2 with the
  // strengthening stones.
  if (id.IsFragment()) return 1;
  return id.Class() == PropClass::Item ? 2 + id.Index() : 2 + id.Row();
}

TEST(Summon, OddsOverManyDraws) {
  constexpr int kDraws = 400000;
  // Epic takes the hero branch in 10% of draws and gives a whole hero in 2% of those, hence 0.2
  // and 9.8; Legend uses 25% and 7%, hence 1.75 and 23.25.
  const std::pair<SummonKind, std::array<double, 6>> odds[]{
      {SummonKind::Epic, {0.2, 9.8, 9, 9, 26.1, 45.9}},
      {SummonKind::Legend, {1.75, 23.25, 7.5, 7.5, 21.75, 38.25}}};
  for (const auto& [kind, percentages] : odds) {
    Random random(7);
    std::array<int, 6> seen{};
    for (const Prop& prize : CallCard(random, kind, kDraws)) ++seen.at(ColumnOf(prize.id));
    for (size_t column = 0; column < seen.size(); ++column) {
      const double expected = kDraws * percentages[column] / 100;
      // About four standard deviations: 0.2% of 400000 is 800, which may be missed by 113.
      EXPECT_NEAR(seen[column], expected, 4 * std::sqrt(expected)) << column;
    }
  }
}

TEST(Summon, EachRollLandsOnItsSideOfTheThresholds) {
  // Outside the hero branch, a second roll of 20 belongs to the talent gems, so food holds 21 to
  // 49: 29% of the remaining 90% makes 26.1%.
  const std::pair<std::deque<int>, const char*> cases[]{
      {{9, 1, 25}, "8_0_25*1"}, {{9, 2, 4, 3}, "2_0_4*6"}, {{10, 9}, "1_0*30"},
      {{10, 10}, "1_1*15"},     {{10, 19}, "1_1*15"},      {{10, 20, 23}, "2_3_23*10"},
      {{10, 21, 3}, "2_2_3*5"}, {{10, 49, 0}, "2_2_0*5"},  {{99, 50, 0}, "2_3_0*10"}};
  for (const auto& [draws, prize] : cases) {
    ScriptedRandom dice(draws);
    EXPECT_EQ(CallCard(dice, SummonKind::Epic, 1).ToString(), prize);
  }
}

TEST(Summon, GrantsCountsAndSavesButMultipliesNoCost) {
  ScriptedRandom dice({24, 6, 8, 0, 0, 8, 50, 0});
  TestPlayer player(dice);
  player.Give("1_4*1%1_5*2");
  const MainDataSave before = player.data;
  EXPECT_EQ(ReceiveCallCard(player, SummonKind::Legend, 10).refusal(), "召唤卡不足");
  EXPECT_TRUE(player.data == before);

  ASSERT_TRUE(ReceiveCallCard(player, SummonKind::Legend, 2));
  EXPECT_TRUE(player.data.Owns({0, 8}));
  // The second draw hits hero 0_8 again, and a hero already owned turns into 25 fragments.
  EXPECT_EQ(player.ReadPropNum({2, 0, 8}), 25);
  EXPECT_EQ(player.data.MainTaskNum[0], 2);
  EXPECT_TRUE(player.IsSaved());

  player.data.AllRewardNum = 2;
  EXPECT_EQ(ReceiveCallCard(player, SummonKind::Epic, 1)->ToString(), "1_0*60");
  EXPECT_EQ(player.ReadPropNum(props::kSummonPoints) - before.Count(props::kSummonPoints), 12);
  EXPECT_EQ(before.Count(props::kEpicSummonCard) - player.ReadPropNum(props::kEpicSummonCard), 1);
  EXPECT_EQ(player.data.NowAchNum[4], 1);
  EXPECT_EQ(player.data.DayTaskNum[5], 1);
}

TEST(Summon, PointsBuyAFrameOnlyOnce) {
  TestPlayer player;
  player.Give("0_8*14500");
  ASSERT_TRUE(ReceiveShopPurchase(player, 7, 1));
  EXPECT_TRUE(player.IsHaveFrame(24));
  EXPECT_TRUE(player.IsSaved());
  EXPECT_EQ(MostPurchases(player, PointsWare(player.data, 7)), 0);
  EXPECT_FALSE(ReceiveShopPurchase(player, 7, 1));
  EXPECT_EQ(MostPurchases(player, PointsWare(player.data, 2)), 50);
  EXPECT_EQ(ReceiveShopPurchase(player, 2, 51).refusal(), "钱币不足");
}

}  // namespace
}  // namespace veyloran::growth
