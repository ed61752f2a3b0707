/*
 * Tests two modes that pay for elapsed time, mines and robbery, by moving the player's clock
 * between start and settlement. Tables of cases run on one player, so each run has to end cleanly
 * enough for the next to start. Time spent is limited by a budget, by closing hour or by the
 * length of the run, and a clock put back pays nothing.
 */
#include <gtest/gtest.h>

#include "social/mines/mine_rules.h"
#include "social/robbery/robbery_rules.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

using namespace std::chrono_literals;

TEST(Mines, PayForTheTimeSpentAndKeepTheRestOfTheBudget) {
  // Minutes are rounded down on leaving early, 30:20 paying 30, but up when the budget runs out,
  // 1:29:40 paying 90. Work stops at 22:00, so a start at 21:00 uses one hour of budget even when
  // settled at 01:00.
  const struct {
    const char* what;
    Seconds start, budget, stay;
    int minutesPaid;
    Seconds budgetLeft;
  } kCases[] = {
      {"early, rounded down", 11h, 2h, 30min + 20s, 30, 1h + 29min + 40s},
      {"at once, from a budget with seconds", 11h, 1h + 29min + 40s, 10s, 0, 1h + 29min + 30s},
      {"early, with the end cut at closing time", 21h + 30min, 2h, 1min, 1, 1h + 59min},
      {"budget used up, rounded up", 10h, 1h + 29min + 40s, 5h, 90, 0s},
      {"until closing time", 21h, 2h, 2h, 60, 1h},
      {"until closing time, settled after midnight", 21h, 2h, 4h, 60, 1h},
      {"clock put back", 12h, 2h, -1h, 0, 2h},
  };
  TestPlayer player;
  for (const auto& [what, start, budget, stay, minutesPaid, budgetLeft] : kCases) {
    SCOPED_TRACE(what);
    player.SetTime(kTestMorning.Date() + start);
    player.data.MineralTime = budget;
    ASSERT_TRUE(SendMineralOccu(player));
    player.Wait(stay);
    const PropList paid = *ReceiveMineralWith(player);
    EXPECT_EQ(paid.Count(props::kCrystal), 5 * minutesPaid);
    EXPECT_EQ(paid.Count(props::kGold), 2500 * minutesPaid);
    EXPECT_EQ(player.data.MineralTime, budgetLeft);
    EXPECT_FALSE(ReceiveMineralWith(player));
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST(Mines, RefusalsComeInTheirOrder) {
  TestPlayer player;
  // The mines are open from 10:00 up to but not including 22:00, so the second before and the
  // closing second itself are both refused.
  for (const Seconds closed : {Seconds(10h - 1s), Seconds(22h)}) {
    player.SetTime(kTestMorning.Date() + closed);
    EXPECT_EQ(SendMineralOccu(player).refusal(), "不在活动时间范围内");
  }
  EXPECT_TRUE(player.IsSaved());
  // The clock still stands at 22:00, so faults pile up from here: a spent budget is told before
  // the hours, and missing attempts before both.
  player.data.MineralTime = 0s;
  EXPECT_EQ(SendMineralOccu(player).refusal(), "今日体力已达到上限");
  player.data.MineralChall = 0;
  EXPECT_EQ(SendMineralOccu(player).refusal(), "挑战次数不足");
}

TEST(Robbery, PaysByTheMinuteAndFragmentsOnlyForAWholeRun) {
  // A minute pays 2 of 4_2 and 10 gold, ten minutes one 0_3 and twenty one 0_0. So 155 minutes
  // give 310, 1550, 15 and 7. Option 2 stops at twelve hours, 1440 of 4_2, however long the stay.
  // Option 1 is ended early here and brings no fragment.
  const struct {
    int option;
    Seconds stay;
    const char* paid;
  } kCases[] = {
      {0, 59s, "-1"},
      {0, 9min, "4_2*18%0_1*90"},
      {1, 2h + 35min, "4_2*310%0_1*1550%0_3*15%0_0*7"},
      {0, 4h, "4_2*480%0_1*2400%0_3*24%0_0*12%2_0_0*1"},
      {2, 50h, "4_2*1440%0_1*7200%0_3*72%0_0*36%2_0_0*3"},
      {0, -1h, "-1"},
  };
  TestPlayer player;
  player.data.MainGrade = 35;
  player.Give("0_6*100000");
  for (const auto& [option, stay, paid] : kCases) {
    ASSERT_TRUE(ReceiveRobberyStart(player, 0, option, HeroId{}));
    // A running robbery blocks a second start in the same place until it is ended.
    EXPECT_FALSE(ReceiveRobberyStart(player, 0, option, HeroId{}));
    EXPECT_TRUE(player.IsSaved());
    player.Wait(stay);
    EXPECT_EQ(ReceiveRobberyEnd(player, 0)->ToString(), paid);
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST(Robbery, NeedsTheLevelAGuardAndTheBuns) {
  TestPlayer player;
  player.data.MainGrade = 54;
  // Leaves exactly 8000 buns, the price of option 1, which brings the stock to 0, while option 2
  // costs more.
  player.Spend({{props::kBun, player.ReadPropNum(props::kBun) - 8000}});
  EXPECT_FALSE(ReceiveRobberyStart(player, 1, 0, HeroId{}));
  EXPECT_EQ(ReceiveRobberyStart(player, 0, 0, {}).refusal(), "请选择人物");
  EXPECT_EQ(ReceiveRobberyStart(player, 0, 2, HeroId{}).refusal(), "馒头不足");
  EXPECT_TRUE(ReceiveRobberyStart(player, 0, 1, HeroId{}));
  EXPECT_EQ(player.ReadPropNum(props::kBun), 0);
}

}  // namespace
}  // namespace veyloran::social
