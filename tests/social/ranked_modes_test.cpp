/*
 * Tests two modes with a limited number of fights: the arena ladder, climbed one rank at a time,
 * and the world boss, where damage adds up over the day. Both pay extra rewards once, when wins or
 * damage reach a mark, and must save what they change.
 */
#include <gtest/gtest.h>

#include "social/arena/arena_rules.h"
#include "social/world_boss/world_boss_rules.h"
#include "support/test_player.h"

namespace veyloran::social {
namespace {

TEST(ArenaLadder, OnlyAVictoryOverTheNextRankMovesThePlayerAndTheRowsFollowLate) {
  TestPlayer player;
  const MainDataSave before = player.data;
  EXPECT_EQ(CanChallengeRank(player.data, 9998).refusal(), "需要先挑战上一层");
  // The reward is passed in even for a defeat, so the rule itself has to withhold it and leave the
  // record untouched.
  EXPECT_TRUE(ReceivePKChall(player, {.victory = false, .reward = PropList::Of("0_5*50")}).empty());
  EXPECT_TRUE(player.data == before);

  // Five wins take the player from 10000 to 9995, one rank each, while the first row stays at 9990
  // and moves to 9989 only with the fifth.
  for (const int bestRow : {9990, 9990, 9990, 9990, 9989}) {
    EXPECT_TRUE(CanChallengeRank(player.data, player.data.PKNowRanking - 1));
    ReceivePKChall(player, {.victory = true, .reward = PropList::Of("0_5*50")});
    EXPECT_EQ(player.data.PKPlayer[0].rank, bestRow);
  }
  EXPECT_EQ(player.data.PKMaxRanking, 9995);
  EXPECT_EQ(player.data.PKpkNum, 5);
  EXPECT_EQ(player.data.DayTaskNum[14], 3);
  EXPECT_EQ(player.data.EDAP5Complete[3], 5);
  EXPECT_TRUE(player.IsSaved());
}

TEST(ArenaLadder, SweepsUseFightsWhichCrystalBuysUpToTheDaysLimit) {
  TestPlayer player;
  // Holds the fights left, so the first sweep spends the last one. That sweep alone is too few
  // wins for the first bonus, but the second, after buying, is enough.
  player.data.PKpkNum = 1;
  player.Give("0_0*100000");
  EXPECT_EQ(ReceivePKSweep(player)->ToString(), "0_5*30%0_7*30");
  EXPECT_EQ(ReceivePKSweep(player).refusal(), "对战次数不足");
  EXPECT_EQ(CanChallengeRank(player.data, 9999).refusal(), "对战次数不足");
  EXPECT_EQ(ReceivePKAdd(player, 0).refusal(), "胜场不足");

  const auto crystal = player.ReadPropNum(props::kCrystal);
  EXPECT_FALSE(ReceivePKBuy(player, 21));
  EXPECT_TRUE(ReceivePKBuy(player, 20));
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), crystal - 600);
  EXPECT_EQ(BuyableArenaFights(player.data), 0);

  EXPECT_TRUE(ReceivePKSweep(player));
  EXPECT_EQ(ReceivePKAdd(player, 0)->ToString(), "0_1*10000%0_5*50%0_7*50");
  EXPECT_FALSE(ReceivePKAdd(player, 0));
  EXPECT_TRUE(player.IsSaved());
}

TEST(WorldBoss, DefeatsCountAndTheirDamageUnlocksEachRewardOnce) {
  TestPlayer player;
  for (int fight = 0; fight < 5; ++fight) {
    EXPECT_TRUE(CanFightWorldBoss(player.data));
    ReceiveWorldBChall(player, {.victory = false, .damage = 100'000});
  }
  EXPECT_EQ(CanFightWorldBoss(player.data).refusal(), "挑战次数不足");
  EXPECT_EQ(player.data.MainTaskNum[3], 5);
  // Five defeats of 100,000 make 500,000 damage, which reaches reward 2 but not reward 3.
  EXPECT_EQ(ReceiveWorldBAdd(player, 3).refusal(), "伤害不足");
  EXPECT_EQ(ReceiveWorldBAdd(player, 2)->ToString(), "2_4_0*1%1_6*10%1_7*5%1_8*4%0_1*100000");
  EXPECT_FALSE(ReceiveWorldBAdd(player, 2));
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::social
