/*
 * Checks how victories and sweeps use up a floor's own tries and the day's total, and what a
 * victory opens and records.
 */
#include "pve/pagoda/pagoda_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::pve {
namespace {

TEST(Pagoda, OnlyAVictoryCostsATryAndOpensTheNextFloor) {
  TestPlayer player;
  const MainDataSave before = player.data;
  const PropList reward = PropList::Of("0_3*1500%2_0_0*10");
  EXPECT_TRUE(ReceivePagodaChalleng(player, {.victory = false, .reward = reward}).empty());
  EXPECT_TRUE(player.data == before);

  EXPECT_EQ(ReceivePagodaChalleng(player, {.victory = true, .reward = reward}), reward);
  EXPECT_EQ(PagodaFloorState(player.data, 1), FloorState::Next);
  EXPECT_EQ(player.data.PgdChallNum[0], 2);
  EXPECT_EQ(player.data.AllPgdChallNum, 9);
  EXPECT_EQ(player.data.NowAchNum[6], 1);
  EXPECT_EQ(player.data.DayTaskNum[10], 1);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Pagoda, SweepsEndWithTheFloorsTriesOrTheDays) {
  // The count paid for 2_0_1 is the number drawn plus one, so 0, 2, 1 pay 1, 3, 2.
  ScriptedRandom dice({0, 2, 1, 0});
  TestPlayer player(dice);
  player.data.PgdCheck = 28;
  player.data.AllPgdChallNum = 4;
  player.SaveAll();
  // With PgdCheck at 28, floor 27 can be swept but floor 28 cannot.
  EXPECT_FALSE(PagodaSweep(player, 28));
  // The second pass starts the roster again.
  for (const char* paid : {"0_3*200%2_0_1*1", "0_3*200%2_0_1*3", "0_3*200%2_0_1*2"}) {
    EXPECT_EQ(PagodaSweep(player, 27)->ToString(), paid);
  }
  // Floor 27 has used its three tries. The day's fourth goes to floor 0, which is then refused
  // although it has tries of its own left.
  EXPECT_EQ(PagodaSweep(player, 27).refusal(), "挑战次数不足");
  EXPECT_TRUE(PagodaSweep(player, 0));
  EXPECT_EQ(PagodaSweep(player, 0).refusal(), "挑战次数不足");
  EXPECT_EQ(CanChallengePagoda(player.data).refusal(), "挑战次数不足");
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::pve
