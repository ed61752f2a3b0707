/*
 * Checks the claims, draws and shops of the timed events. Each test puts counters and balances
 * into a TestPlayer, calls the rule, and compares the prizes or the refusal tip through Told,
 * along with what was spent and saved. Where chance matters, ScriptedRandom supplies the rolls in
 * order, so a rule that drew more or fewer numbers, or drew before refusing, would shift the
 * results that follow.
 */
#include <set>

#include "economy/eight_day/daily_rules.h"
#include "economy/eight_day/dice_rules.h"
#include "economy/eight_day/ticket_rules.h"
#include "economy/eight_day/trade_rules.h"
#include "economy/half_month/half_month_rules.h"
#include "economy/limited_gifts/limited_gift_rules.h"
#include "economy/lottery/lottery_rules.h"
#include "economy/lucky_draw/lucky_draw_rules.h"
#include "economy/roulette/roulette_rules.h"
#include "economy/seven_ranking/seven_ranking_rules.h"
#include "economy/slot_machine/slot_machine_rules.h"
#include "economy/task_dispatch/task_dispatch_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::economy {
namespace {

/// The prizes granted, or "refused" and the tip.
std::string Told(const Outcome<PropList>& outcome) {
  return outcome ? outcome->ToString() : "refused" + outcome.refusal();
}

void Hold(TestPlayer& player, PropId id, std::int64_t count) {
  // Sets the exact count, where Give adds to what is already there.
  player.data.AllPropN[id] = count;
  player.SaveAll();
}

TEST(EventRules, HalfMonthGiftPaysEachReachedDayOnceWhenItsAdvertsAreWatched) {
  TestPlayer player;
  // Three days reach rows 0 to 2, so row 2 pays and row 3 is refused below. Two adverts are
  // watched and one is still owed, which holds back both kinds of claim.
  player.data.HMGLandDays = 3;
  player.data.HMGAd = 2;
  player.SaveAll();
  const MainDataSave before = player.data;
  EXPECT_EQ(Told(SendHMGRedReceive(player, 0)), "refused观看1次广告即可领取");
  EXPECT_EQ(Told(SendHMGTreasureReceive(player, 0)), "refused观看1次广告即可领取");
  EXPECT_TRUE(player.data == before);

  HalfMonthDebt(player.data).AdReduce(player);
  EXPECT_EQ(Told(SendHMGRedReceive(player, 2)), before.HMGProp0[2].ToString());
  EXPECT_EQ(Told(SendHMGTreasureReceive(player, 0)), before.HMGProp1[0].ToString());
  EXPECT_FALSE(SendHMGRedReceive(player, 2));
  EXPECT_FALSE(SendHMGRedReceive(player, 3));
  EXPECT_FALSE(SendHMGTreasureReceive(player, 1));
  EXPECT_EQ(player.data.Count(props::kGold), before.Count(props::kGold) + 100000);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, DispatchOwesAnAdvertAMilestoneAndItsChestsCountClaims) {
  TestPlayer player;
  // A count of 17 reaches milestones 0 to 2, which owe three adverts; with one watched, two
  // remain. The first chest then needs two claims, so it is refused after milestone 2 and opens
  // after milestone 0.
  player.data.TaskDisNum = 17;
  player.data.TaskDAd = 1;
  EXPECT_EQ(Told(SendTaskDisReceive(player, 0)), "refused观看2次广告即可领取");
  player.data.TaskDAd = 5;
  EXPECT_EQ(Told(SendTaskDisReceive(player, 2)), "2_0_6*10%0_1*100000%1_7*5");
  EXPECT_FALSE(SendTaskDisReceive(player, 3));
  EXPECT_FALSE(SendTaskDisTreasure(player, 0));
  EXPECT_TRUE(SendTaskDisReceive(player, 0));
  EXPECT_TRUE(SendTaskDisTreasure(player, 0));
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, LuckyDrawPicksATierAndThenOneOfItsCells) {
  // Both ends of every tier's range.
  ScriptedRandom dice({0, 0, 139, 7, 140, 0, 169, 2, 170, 0, 191, 1, 192, 0, 198, 1, 199, 0, 200, 0});
  // The script is read in pairs, a tier roll and then a cell. The pair 139, 7 ends the first tier
  // and gives 1_9*5, while 140, 0 starts the next and gives 2_1_0*3. Rolls 199 and 200 share the
  // last tier. The refusal at 899 crystals must not use up a roll.
  TestPlayer player(dice);
  Hold(player, props::kCrystal, 899);
  EXPECT_EQ(SendLuckyDraw(player, Draws::Ten).refusal(), "钻石不足");
  Hold(player, props::kCrystal, 900);
  const auto drawn = SendLuckyDraw(player, Draws::Ten);
  EXPECT_EQ(drawn->prizes.ToString(),
            "0_1*20000%1_9*5%2_1_0*3%2_1_0*5%2_5_1*1%2_5_0*2%3_2_3*1%1_11*1%3_0_3*1%3_0_3*1");
  EXPECT_EQ(drawn->lastCell, 5);
  EXPECT_EQ(player.data.Count(props::kCrystal), 0);
  EXPECT_TRUE(player.IsSaved());

  EXPECT_FALSE(ClaimLuckyBonus(player));
  player.data.LuckyDAR = 10;
  EXPECT_EQ(Told(ClaimLuckyBonus(player)), "0_0*1000");
  EXPECT_EQ(Told(ClaimLuckyBonus(player)), "refused已领取完毕");
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, SlotMachinePaysPairsAndTriples) {
  ScriptedRandom dice({49, 0, 50, 0, 80, 0});
  TestPlayer player(dice);
  // Two equal reels pay the same wherever they stand, three equal ones pay more, and three
  // different ones still pay a little.
  const std::pair<SlotReels, const char*> cases[] = {{{3, 3, 7}, "1_17*15"},
                                                     {{7, 3, 3}, "1_17*15"},
                                                     {{3, 7, 3}, "1_17*15"},
                                                     {{4, 4, 4}, "1_18*75"},
                                                     {{3, 7, 9}, "1_17*3"}};
  for (const auto& [reels, paid] : cases)
    EXPECT_EQ(SlotPrize(player.data.SlotMAllProp, reels).ToString(), paid);

  Hold(player, props::kCrystal, 150);
  EXPECT_EQ(SendSMStart(player, Draws::Ten).refusal(), "钻石不足");
  // Each reel takes two rolls, first a band and then a place in it: 49 falls in the band that
  // starts with 5, 50 in the next, which starts with 2, and 80 in the one that starts with 0. One
  // spin costs 100 of the 150 crystals.
  EXPECT_EQ(SendSMStart(player, Draws::One)->lastSpin, (SlotReels{5, 2, 0}));
  EXPECT_EQ(player.data.Count(props::kCrystal), 50);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, RouletteWinsEverySlotOnce) {
  TestPlayer player;
  EXPECT_EQ(SendRouletteTurn(player).refusal(), "观看1次广告即可领取");
  player.data.RouletteAllTime = player.data.RouletteNowTime = player.data.RouletAR = 8;
  std::set<int> won;
  for (int spin = 1; spin <= 8; ++spin) {
    // insert reports false for a slot already won, so eight true results mean eight different
    // slots.
    EXPECT_TRUE(won.insert(*SendRouletteTurn(player)).second);
    // The claim is too early before spin 4 and already taken after it, so it succeeds exactly
    // once.
    EXPECT_EQ(static_cast<bool>(SendRouletteReceive(player, 1)), spin == 4);
  }
  EXPECT_EQ(SendRouletteTurn(player).refusal(), "转动次数不足");
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, LotteryTakesOneDigitADayAfterFiveAdverts) {
  TestPlayer player;
  player.data.MaxDAd = 4;
  EXPECT_EQ(SendLotteryStart(player, "x").refusal(), "观看次数不足");
  player.data.MaxDAd = 5;
  player.SaveAll();
  // The full-width digit is refused too, as just one plain digit will do. The "x" above got the
  // advert tip instead, so adverts are checked before the text.
  for (const char* typed : {"", "12", "a", "-", "３"})
    EXPECT_EQ(SendLotteryStart(player, typed).refusal(), "只需输入一位数字如：3");
  EXPECT_TRUE(SendLotteryStart(player, "9"));
  EXPECT_EQ(SendLotteryStart(player, "1").refusal(), "已竞猜");
  EXPECT_EQ(player.Reloaded().LotteryOwn, 9);
}

TEST(EventRules, RankingOffersOnlyTodaysGoals) {
  TestPlayer player;
  player.Give("1_0*3500");
  EXPECT_FALSE(ReceiveSevenRank(player, 2));
  EXPECT_EQ(ReceiveSevenRank(player, 3)->Count(props::BadgeItem(8)), 5);
  EXPECT_FALSE(ReceiveSevenRank(player, 3));
  EXPECT_TRUE(player.IsSaved());
  for (const int day : {1, -1}) {
    player.data.SRDays = day;
    EXPECT_FALSE(ReceiveSevenRank(player, 4));
  }
}

TEST(EventRules, LimitedGiftsChargeAdCoinsWithinTheirLimits) {
  TestPlayer player;
  player.data.LGPage1LandDays = 16;
  Hold(player, props::kAdCoin, 7);
  // The steps run in order on one purse of 7 coins. The second try at pack 1 fails for lack of
  // coins, yet pack 0 can still be bought. That empties the purse, and pack 0 is then refused
  // without the coin tip, so its limit is checked before the balance.
  const std::tuple<GiftPage, int, const char*> steps[] = {
      {GiftPage::Levels, 0, "refused"},
      {GiftPage::Logins, 15, "2_0_14*10%0_0*88%1_5*1%2_4_10*5"},
      {GiftPage::Logins, 16, "refused"},
      {GiftPage::DailyTiers, 0, "1_6*50%1_0*300%1_1*200"},
      {GiftPage::DailyTiers, 0, "refused"},
      {GiftPage::WeeklyTiers, 0, "refused广告币不足"},
      {GiftPage::DailyPacks, 1, "0_1*30000%0_6*15000%2_2_1*30"},
      {GiftPage::DailyPacks, 1, "refused广告币不足"},
      {GiftPage::DailyPacks, 0, "0_1*10000%0_6*5000%2_2_1*10"},
      {GiftPage::DailyPacks, 0, "refused"},
  };
  for (const auto& [page, index, told] : steps) {
    EXPECT_EQ(Told(SendLimitedGiftReceive(player, page, index)), told);
    EXPECT_TRUE(player.IsSaved());
  }
  EXPECT_EQ(player.data.Count(props::kAdCoin), 0);
  EXPECT_EQ(GiftPacks(player.data, GiftPage::DailyPacks)[0].valuePercent, 1000);
  EXPECT_EQ(GiftPacks(player.data, GiftPage::ValuePacks)[0].valuePercent, 0);

  // The coins match the three prices exactly, and the page stays on offer until the last pack is
  // sold.
  Hold(player, props::kAdCoin, 500 + 980 + 1880);
  for (const int pack : {0, 1, 2}) {
    EXPECT_TRUE(IsGiftPageOffered(player, GiftPage::ValuePacks));
    EXPECT_TRUE(SendLimitedGiftReceive(player, GiftPage::ValuePacks, pack));
  }
  EXPECT_FALSE(IsGiftPageOffered(player, GiftPage::ValuePacks));
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, EightDayBonusWantsAllSixTasksClaimedAndMilestonesSpendNothing) {
  TestPlayer player;
  // Six entries hold the progress of the tasks, and the seventh counts those claimed. It has to
  // reach 6 before the bonus at index kEightDayTasks opens.
  player.data.EDAP5Complete = {10, 3, 150, 5, 5, 2, 0};
  for (int task = 0; task < kEightDayTasks; ++task) {
    EXPECT_FALSE(ReceiveEDAP5(player, kEightDayTasks));
    EXPECT_TRUE(ReceiveEDAP5(player, task));
    EXPECT_FALSE(ReceiveEDAP5(player, task));
  }
  EXPECT_EQ(Told(ReceiveEDAP5(player, kEightDayTasks)), "0_0*150%1_5*1%1_3*15");
  EXPECT_EQ(player.Reloaded().EDAP5Complete[6], 6);

  Hold(player, props::kAdCoin, 150);
  EXPECT_FALSE(ReceiveEDAP3(player, 3));
  // Milestone 2 is claimed after 4 from the same 150 coins, so order does not matter and nothing
  // is deducted.
  EXPECT_TRUE(ReceiveEDAP3(player, 4));
  EXPECT_TRUE(ReceiveEDAP3(player, 2));
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, DiceMoveThePieceEvenWhenNoMoreCanBeEarned) {
  struct Case {
    int from, pips;
    std::array<int, 4> after;
    const char* prize;
  };
  // The board has 18 squares: 16 + 2 lands on 0, and 17 + 2 passes it to reach 1. Each case starts
  // with one die in hand, the third entry. The script holds pips - 1 because rolls count from
  // zero.
  for (const auto& [from, pips, after, prize] :
       {Case{16, 2, {0, 0, 0, 1}, "-1"}, Case{17, 2, {1, 0, 0, 1}, "0_0*100"},
        Case{12, 3, {15, 0, 0, 1}, "-1"}, Case{13, 4, {17, 0, 0, 0}, "0_7*300"},
        Case{4, 6, {10, 0, 1, 0}, "-1"}}) {
    ScriptedRandom dice({pips - 1});
    TestPlayer player(dice);
    player.data.EDAP2Num = {from, 0, 1, 0};
    EXPECT_EQ(ClickDiceP2(player)->prize.ToString(), prize);
    EXPECT_EQ(player.data.EDAP2Num, after);
    EXPECT_TRUE(player.IsSaved());
  }
  TestPlayer player;
  EXPECT_EQ(ClickDiceP2(player).refusal(), "摇骰次数已用完");
  // There is no die in hand here either, yet the tip is the one for the maximum, so that limit is
  // checked first. Reaching 3 also opens the final reward, once.
  player.data.EDAP2Num = {0, 0, 0, 3};
  EXPECT_EQ(ClickDiceP2(player).refusal(), "摇骰已到最大次数");
  EXPECT_EQ(Told(ReceiveEDAP2Receive(player)), "0_0*288%1_16*20%1_17*20%1_18*20");
  EXPECT_FALSE(ReceiveEDAP2Receive(player));
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, EightDayShopAndExchangeKeepToTheirStock) {
  TestPlayer player;
  Hold(player, props::kCrystal, 60000);
  // Two units cost 36000, or 18000 each. The 24000 left would pay for a third, so it is the stock
  // that refuses it.
  EXPECT_EQ(Told(ReceiveEDAP4(player, 2, 2)), "3_0_1*100");
  EXPECT_FALSE(ReceiveEDAP4(player, 2, 1));
  EXPECT_EQ(player.data.Count(props::kCrystal), 24000);
  EXPECT_EQ(player.data.EDAP2Num[kDiceInHand], 72);
  EXPECT_TRUE(player.IsSaved());

  player.data.EDAP6BuyNum[9] = 1;
  player.Give("2_6_0*4%2_6_2*4");
  EXPECT_FALSE(ReceiveEDAP6(player, 8));
  EXPECT_EQ(Told(ReceiveEDAP6(player, 9)), "1_1*25");
  EXPECT_FALSE(ReceiveEDAP6(player, 9));
  EXPECT_EQ(player.data.Count(props::EventToken(2)), 2);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EventRules, TicketsDrawFromTwoBandsAndChargesEarnStepRewards) {
  // Roll 799 is the last of the common band and 800 the first of the rare one. The refused
  // ten-draw takes neither a roll nor a ticket, so 9 tickets end at 7.
  ScriptedRandom dice({799, 15, 800, 0});
  TestPlayer player(dice);
  player.Give("2_6_3*9%2_6_4*21");
  EXPECT_EQ(Told(SendEDAP7Time(player, Draws::Ten)), "refused抽奖次数不足");
  EXPECT_EQ(Told(SendEDAP7Time(player, Draws::One)), "1_8*5");
  EXPECT_EQ(Told(SendEDAP7Time(player, Draws::One)), "3_0_2*1");
  EXPECT_EQ(player.data.Count(kDrawTicket), 7);

  // The 21 charges deal 50 each, 1050 in all, so the next step is 3000.
  for (const Draws charges : {Draws::Ten, Draws::Ten, Draws::One})
    EXPECT_TRUE(SendEDAP8Time(player, charges));
  EXPECT_EQ(SendEDAP8Time(player, Draws::One).refusal(), "攻击次数不足");
  EXPECT_EQ(player.Reloaded().EDAP8Data, (std::array{1050, 0, 2, 2}));
  EXPECT_EQ(NextDamageStep(player.data), 3000);
  EXPECT_EQ(Told(ReceiveEDAP8Own(player)), "0_0*100%0_1*60000%0_6*30000%1_2*4");
  EXPECT_FALSE(ReceiveEDAP8Own(player));
  EXPECT_TRUE(player.IsSaved());

  // Past the last step, damage still adds up to 15050, but the fourth entry stays at 6 and the
  // next step stays at 15000.
  player.data.EDAP8Data = {15000, 0, 0, 6};
  player.Give("2_6_4*1");
  EXPECT_TRUE(SendEDAP8Time(player, Draws::One));
  EXPECT_EQ(player.data.EDAP8Data, (std::array{15050, 0, 0, 6}));
  EXPECT_EQ(NextDamageStep(player.data), 15000);
}

}  // namespace
}  // namespace veyloran::economy
