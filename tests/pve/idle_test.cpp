/*
 * Checks what a player gets for time away and for accelerations, and when either is refused. Each
 * test sets up a TestPlayer, moves its clock, calls the rules and compares the haul, the refusal
 * text and the record. A claim starts a new six-hour window, so later steps in a test depend on
 * the claims before them.
 */
#include "pve/idle/idle_rules.h"
#include "support/test_player.h"

namespace veyloran::pve {
namespace {

TEST(Idle, PaysTheWindowAndNothingBeyondItHoweverLongTheAbsence) {
  TestPlayer player;
  player.data.EDAIsOpen = 1;
  player.data.HangUpIsEQ = 1;
  player.SaveAll();
  // A new player's window is already full, so waiting zero seconds pays as much as 4000 days. The
  // 18000 of 4_2 is 360 minutes at 50.
  for (const Seconds absence : {Seconds(0), Seconds(Days(4000))}) {
    player.Wait(absence);
    EXPECT_EQ(IdlePercent(player), 100);
    const auto haul = ClaimIdleRewards(player);
    EXPECT_EQ(haul->granted, PropList::Of("4_2*18000%0_1*10800%0_6*7200%1_0*360%1_1*180%2_2_1*72%0_2*1200"));
    EXPECT_EQ(haul->fugitives, 8);
    EXPECT_EQ(player.data.ChaseInfor.size(), 8U);
    EXPECT_EQ(player.data.HangUpEnd, player.clock.Now() + Hours(6));
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST(Idle, RefusesAnEarlyClaimAClockSetBackAndAFullStore) {
  TestPlayer player;
  ASSERT_TRUE(ClaimIdleRewards(player));
  const MainDataSave claimed = player.data;
  // One second short of five minutes, then a clock earlier than the last claim.
  for (const DateTime now : {kTestMorning + Seconds(299), kTestMorning - Days(3)}) {
    player.SetTime(now);
    EXPECT_EQ(ClaimIdleRewards(player).refusal(), "进度小于5分钟, 无法领取");
    EXPECT_GE(IdlePercent(player), 0);
    EXPECT_TRUE(player.data == claimed);
  }

  // Whole minutes count: 7 at 50 give 350, and the last 59 seconds add nothing.
  player.SetTime(kTestMorning + Seconds(7 * 60 + 59));
  const auto haul = ClaimIdleRewards(player);
  EXPECT_EQ(haul->granted.Count(props::kPlayerExperience), 350);
  EXPECT_EQ(haul->fugitives, 0);
  EXPECT_EQ(player.data.EquipmentNum(), claimed.EquipmentNum() + 1);
  EXPECT_TRUE(player.IsSaved());

  player.Give("6_0_0_0*439");
  player.Wait(Hours(3));
  EXPECT_EQ(IdlePercent(player), 50);
  EXPECT_EQ(ClaimIdleRewards(player).refusal(), "装备背包已满,请先熔炼多余装备");
}

TEST(Idle, AccelerationsAreFreeThenDearerAndLeaveTheWindowAlone) {
  TestPlayer player;
  const DateTime end = player.data.HangUpEnd;
  // 299 covers prices of 0, 0, 50 and 100 and leaves 149, one short of the fifth price of 150.
  player.Spend({{props::kCrystal, player.ReadPropNum(props::kCrystal) - 299}});
  for (const int crystalLeft : {299, 299, 249, 149}) {
    EXPECT_EQ(AccelerateIdleRewards(player)->granted.Count(props::kFortuneScroll), 1);
    EXPECT_EQ(player.ReadPropNum(props::kCrystal), crystalLeft);
    EXPECT_TRUE(player.IsSaved());
  }
  EXPECT_EQ(AccelerateIdleRewards(player).refusal(), "钻石不足");
  player.Give("0_0*1");
  EXPECT_EQ(AccelerateIdleRewards(player)->fugitives, 0);
  EXPECT_EQ(AccelerateIdleRewards(player).refusal(), "本日加速已用完");
  EXPECT_EQ(player.data.HangUpEnd, end);
  EXPECT_EQ(player.data.SROwnN[5], 5);
}

TEST(Idle, TheExperienceBonusNeedsARunningCard) {
  TestPlayer player;
  // The 25 is a percentage: 6000 becomes 7500 once the card's end lies ahead.
  player.data.HangUpOther[4] = 25;
  EXPECT_EQ(AccelerateIdleRewards(player)->granted.Count(props::kPlayerExperience), 6000);
  player.data.PCardEndTime23[0] = kTestMorning + Days(1);
  EXPECT_EQ(AccelerateIdleRewards(player)->granted.Count(props::kPlayerExperience), 7500);
}

}  // namespace
}  // namespace veyloran::pve
