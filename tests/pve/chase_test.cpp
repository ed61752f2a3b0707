/*
 * Checks the rules for finding, refreshing, fighting and sweeping fugitives on a test player, and
 * then the chase window in a running game. The rule tests read the player's stored list after each
 * call.
 */
#include "pve/chase/chase_rules.h"
#include "pve/chase/fugitives.h"
#include "support/scripted_random.h"
#include "support/test_game.h"
#include "support/test_player.h"

namespace veyloran::pve {
namespace {

// The defaults matter to tests that compare whole fugitives: they differ by hero and expiry alone.
Fugitive Wanted(int hero, DateTime expiry = kTestMorning + Hours(1)) {
  return {.quality = 1, .grade = 2, .look = {{0, hero}}, .maxHp = 1000, .hp = 1000, .expiry = expiry};
}

TEST(Chase, FindsAndRefreshesDrawByTheirOwnOdds) {
  // Grade, quality and hero each time; the forced quality draws nothing.
  ScriptedRandom dice({0, 49, 3, 19, 90, 4, 0, 92, 5, 2, 6});
  TestPlayer player(dice);
  player.data.MainGrade = 200;
  player.data.ChaseR0 = {1, 0};
  player.SaveAll();
  // A reference to the live list, so it shows the later refreshes too.
  const auto& wanted = player.data.ChaseInfor;
  EXPECT_EQ(FindFugitives(player, 2), 2);
  EXPECT_EQ(wanted[0].ToString(), "0*0*0_3_0*125000*125000*2027/06/09 12:00:00");
  EXPECT_EQ(wanted[1].ToString(), "3*19*0_4_2*580000*580000*2027/06/09 12:00:00");

  player.Wait(Hours(1));
  ASSERT_TRUE(SendChaseRefresh(player, 1));
  // A quality draw of 90 gave 3 when finding, while 92 gives 2 here. The expiry has not moved,
  // though an hour has passed.
  EXPECT_EQ(wanted[1].ToString(), "2*19*0_5_1*507500*507500*2027/06/09 12:00:00");
  ASSERT_TRUE(SendChaseRefresh(player, 0));
  EXPECT_EQ(wanted[0].ToString(), "2*2*0_6_1*210000*210000*2027/06/09 12:00:00");
  EXPECT_TRUE(player.IsSaved());
}

TEST(Chase, ThirtyRefreshesADayGrowDearer) {
  TestPlayer player;
  player.data.ChaseInfor = {Wanted(0)};
  // Leaves exactly 824: enough for 29 refreshes, but one short of the thirtieth, so all thirty
  // cost 825.
  player.Spend({{props::kCrystal, player.ReadPropNum(props::kCrystal) - 824}});
  for (int refresh = 0; refresh < 29; ++refresh) ASSERT_TRUE(SendChaseRefresh(player, 0));
  EXPECT_EQ(SendChaseRefresh(player, 0).refusal(), "钻石不足");
  player.Give("0_0*1");
  EXPECT_TRUE(SendChaseRefresh(player, 0));
  // The refusal names the daily limit although the money is spent too, so the limit is tested
  // first.
  EXPECT_EQ(SendChaseRefresh(player, 0).refusal(), "今日已到达上限");
}

TEST(Chase, ALostFightKeepsItsDamageButLeavesTheFugitiveAlive) {
  TestPlayer player;
  player.data.ChaseInfor = {Wanted(0)};
  player.Give("1_2*4");
  for (const auto& [damage, hp, shown] :
       {std::tuple{240, 760, "76.0%"}, {755, 5, "0.5%"}, {50, 1, "0.1%"}, {-5000, 1000, "100.0%"}}) {
    EXPECT_TRUE(ReceiveChaseChall(player, 0, {.damage = static_cast<double>(damage)}).empty());
    EXPECT_EQ(player.data.ChaseInfor[0].hp, hp);
    EXPECT_EQ(HealthOf(player.data.ChaseInfor[0]).percent, shown);
    EXPECT_TRUE(player.IsSaved());
  }
  // Four fights have used up the four warrants given above.
  EXPECT_EQ(CanChaseFugitive(player).refusal(), "追捕令不足");
}

TEST(Chase, SweepsEarnPointsAndAMilestonePaysOnce) {
  TestPlayer player;
  player.data.EDAIsOpen = 1;
  player.data.AllChaseintegral = 335;
  player.data.ChaseInfor = {Wanted(0), Wanted(1)};
  player.Give("1_2*3");
  EXPECT_EQ(ClaimChaseMilestone(player, 0).refusal(), "积分不足");
  EXPECT_EQ(ChaseSweep(player, 0)->ToString(), "0_1*690%1_0*40%1_1*14%0_2*40");
  // Three warrants pay for one sweep but not for a second.
  EXPECT_EQ(ChaseSweep(player, 0).refusal(), "追捕令不足");
  // The swept fugitive leaves the list, and the other moves up to index 0.
  EXPECT_EQ(player.data.ChaseInfor, std::vector{Wanted(1)});
  EXPECT_EQ(ClaimChaseMilestone(player, 0)->ToString(), "0_1*1000%0_2*20");
  EXPECT_FALSE(ClaimChaseMilestone(player, 0));
  EXPECT_TRUE(player.IsSaved());
}

TEST(Chase, TheDetailViewFollowsItsFugitiveThroughExpiriesAndClosesWhenTheListIsReplaced) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n clock \"2027/06/09 10:00:00\""));
  const Fugitive last = Wanted(3, kTestMorning + Hours(2));
  game.data().ChaseInfor = {Wanted(0), Wanted(1), Wanted(2, last.expiry), last};
  // At 11:00 the first two expire and the viewed one moves from index 2 to 0. Dismissing it must
  // remove that one, not whoever stands at the old index.
  ASSERT_TRUE(game.Play("open B6\n click /wanted/2\n clock \"2027/06/09 11:00:00\"\n wait 0.1\n click 撤销"));
  EXPECT_EQ(game.data().ChaseInfor, std::vector{last});

  // Here the viewed fugitive expires at 12:00 and claiming brings a new list, so the detail has
  // nothing left to follow and must hide.
  EXPECT_TRUE(game.Play(R"(
      click /wanted/0
      expect 概率
      open A10
      clock "2027/06/09 12:30:00"
      click 领取奖励
      back
      expect-hidden /detail
      expect-shown /wanted/7
      set MainCont7/EightDay/EDAIsOpen 1
      click /wanted/0
      expect-not 概率)"));
}

}  // namespace
}  // namespace veyloran::pve
