/*
 * Checks sweeps and resets of the mountain against exact payments, refusals and saved progress.
 */
#include "pve/mountain/mountain_rules.h"
#include "support/test_player.h"

namespace veyloran::pve {
namespace {

TEST(Mountain, ASweepSumsThePeaksUpToTheBestHeightOrTwelve) {
  struct Case {
    int from, best, privilege, reached;
    const char* paid;
  };
  // A height pays its own number times 10000 of 0_1, 2 of 1_9 and 4 of 1_10. From 10 to 12 that is
  // 11 + 12 = 23, hence 230000, 46 and 92. Without the privilege, a best of 15 still stops at 12.
  for (const Case& sweep : {Case{0, 3, 0, 3, "0_1*60000%1_9*12%1_10*24"},
                            {10, 15, 0, 12, "0_1*230000%1_9*46%1_10*92"},
                            {14, 15, 1, 15, "0_1*150000%1_9*30%1_10*60"}}) {
    TestPlayer player;
    player.data.TTSChallCheck = sweep.from;
    player.data.TTSSweepCheck = sweep.best;
    player.data.TTSMaxSweep = sweep.privilege;
    EXPECT_EQ(SendTongTianSweep(player)->ToString(), sweep.paid);
    EXPECT_EQ(player.data.TTSChallCheck, sweep.reached);
    EXPECT_EQ(player.data.TTSSweepCheck, sweep.best);
    EXPECT_EQ(SendTongTianSweep(player).refusal(), "已扫荡到最大关卡");
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST(Mountain, TheFirstResetIsFreeAndTheSecondPaid) {
  TestPlayer player;
  const auto crystal = player.ReadPropNum(props::kCrystal);
  EXPECT_EQ(SendTongTianReset(player).refusal(), "还未挑战, 无法重置");
  // The amounts are running totals: the first reset costs nothing, the second 200. A victory comes
  // before each because an unchallenged mountain refuses a reset.
  for (const int spent : {0, 200}) {
    ReceiveTongTianChall(player, {.victory = true});
    ASSERT_TRUE(SendTongTianReset(player));
    EXPECT_EQ(player.ReadPropNum(props::kCrystal), crystal - spent);
    EXPECT_TRUE(player.IsSaved());
  }
  ReceiveTongTianChall(player, {.victory = true});
  EXPECT_EQ(SendTongTianReset(player).refusal(), "重置次数已达到上限");
}

}  // namespace
}  // namespace veyloran::pve
