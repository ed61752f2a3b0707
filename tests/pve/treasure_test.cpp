/*
 * Checks a ten-key draw against scripted numbers and the refusal when keys run short.
 */
#include "pve/treasure/treasure_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::pve {
namespace {

TEST(Treasure, TenKeysDrawTenEntriesOfWhichOnlySomeDrawACount) {
  // Entries 0, 10, 11 and 14 take a second number and pay it plus one, so 10, 3 gives 2_4_10*4.
  // Entries 15 to 19 have a set count.
  ScriptedRandom dice({0, 0, 10, 3, 11, 1, 14, 2, 15, 15, 16, 17, 18, 19});
  TestPlayer player(dice);
  player.Give("1_13*9");
  EXPECT_EQ(SendTreasureDraw(player, 10).refusal(), "宝箱钥匙不足");
  player.Give("1_13*1");
  EXPECT_EQ(SendTreasureDraw(player, 10)->ToString(),
            "2_4_0*1%2_4_10*4%2_5_0*2%1_5*3%0_0*188%0_0*188%0_1*100000%1_0*2000%1_1*1000%1_6*10");
  EXPECT_EQ(SendTreasureDraw(player, 1).refusal(), "宝箱钥匙不足");
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::pve
