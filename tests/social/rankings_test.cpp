/*
 * Checks how the boards are ordered, how the player's own entry is moved in and how another
 * player's card is read. Rows are indices into PlayerAllInfor, where 0 is the player and rival i
 * has index i, so an expected list reads directly as an order.
 */
#include <gtest/gtest.h>

#include "social/rankings/ranking_rules.h"

namespace veyloran::social {
namespace {

// Rival i has arena rank 10 * i, where lower is better, and stage 100 - i, where higher is better,
// so rival 1 leads both boards.
MainDataSave WithRivals(int count) {
  MainDataSave data;
  data.OwnID = data.PlayerAllInfor[0].id = "me";
  for (int i = 1; i <= count; ++i) {
    const std::string id = std::to_string(i);
    data.PlayerAllInfor.push_back({.id = id, .level = i});
    data.RankingPlayer2[0].push_back({id, 10 * i});
    data.RankingPlayer2[1].push_back({id, 100 - i});
  }
  return data;
}

TEST(SocialRankings, TheOwnEntryIsPlacedOnceItChangesAndBehindItsEquals) {
  MainDataSave data = WithRivals(3);
  // Set before the boards are built, so the first sort sees no change and leaves the player off
  // even with rank 1.
  data.PKNowRanking = 1;
  Leaderboards boards(data);
  boards.RankSortOwn0();
  EXPECT_EQ(boards.Rows(Leaderboard::Arena), (std::vector{1, 2, 3}));

  // Equal to rival 2, so the player goes behind it. Stage 99 likewise falls behind rival 1 until
  // 100 passes it.
  data.PKNowRanking = 20;
  data.AdvenCheckpoint = 99;
  boards.RankSortOwn0();
  EXPECT_EQ(boards.Rows(Leaderboard::Arena), (std::vector{1, 2, 0, 3}));
  EXPECT_EQ(boards.Rows(Leaderboard::Stage), (std::vector{1, 0, 2, 3}));
  data.AdvenCheckpoint = 100;
  boards.RankSortOwn0();
  EXPECT_EQ(boards.Rows(Leaderboard::Stage), (std::vector{0, 1, 2, 3}));
  EXPECT_EQ(boards.ValueText(Leaderboard::Stage, 0), "关卡数: 100");
}

TEST(SocialRankings, BoardsEndAtFifty) {
  MainDataSave data = WithRivals(50);
  Leaderboards boards(data);
  EXPECT_EQ(boards.Rows(Leaderboard::Level).size(), 50U);
  data.PKNowRanking = 9999;
  boards.RankSortOwn0();
  EXPECT_EQ(boards.Rows(Leaderboard::Arena).back(), 50);
}

TEST(SocialRankings, OnlyASoundCardOfTheListedPlayerIsRead) {
  // Five hero slots are followed by the player's id, and the last field is the index that must
  // hold this id. With id 2, index 1 is refused. An unknown hero such as 7_7_0 leaves its slot
  // empty without spoiling the card.
  const MainDataSave data = WithRivals(2);
  const auto card = ReadPlayerCard(ReplyFields("1#0_3_1_40_2_5_900.5*-1*7_7_0_1_0_1_1*-1*-1*2#2"), data);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->heroes[0]->look.ToString(), "0_3_1");
  EXPECT_FALSE(card->heroes[2]);
  for (const char* reply :
       {"1", "1##1", "1#-1*-1*-1*-1*-1*2#1", "1#-1*-1*-1*-1*-1*2#3", "1#-1*-1*-1*-1*-1*2#-1",
        "1#-1*-1*-1*-1*2#2", "1#0_3_9_1_1_1_1*-1*-1*-1*-1*2#2", "1#0_3_0_1_1_1_x*-1*-1*-1*-1*2#2"})
    EXPECT_FALSE(ReadPlayerCard(ReplyFields(reply), data)) << reply;
}

}  // namespace
}  // namespace veyloran::social
