/*
 * Checks what players get for watching adverts, for days played and for crystals, and how the
 * prompts that offer adverts report back. The rule tests set counters on a TestPlayer just below
 * and then at a threshold, make a claim, and compare the refusal tip, the balances and whether the
 * change was saved. The prompt tests drive a TestGame with scripted clicks instead and record the
 * callbacks.
 */
#include "economy/adverts/advert_prompt.h"
#include "economy/gifts/gift_rules.h"
#include "economy/growth_fund/growth_fund_rules.h"
#include "economy/privilege_cards/privilege_card_rules.h"
#include "hub/rules/daily_reset.h"
#include "support/test_game.h"
#include "support/test_player.h"

namespace veyloran::economy {
namespace {

TEST(Adverts, AreCountedOneASecondWithinTheDaysAllowance) {
  TestPlayer player;
  MainDataSave& data = player.data;
  // The day allows 150 adverts, so 148 leaves two, and asking for 5 gets 2.
  data.MaxDAd = 148;
  data.PCardEndTime23[1] = kTestMorning + Days(1);
  player.SaveAll();
  EXPECT_EQ(AdvertsToAskFor(data, 0).refusal(), "当前观看任务已结束");
  EXPECT_EQ(*AdvertsToAskFor(data, 5), 2);

  AdvertViewer viewer(player);
  ASSERT_TRUE(viewer.ShowAd());
  EXPECT_EQ(viewer.ShowAd().refusal(), "距离下次观看还有: 1秒");
  player.Wait(Seconds(1));
  ASSERT_TRUE(viewer.ShowAd());
  player.Wait(Seconds(1));
  EXPECT_EQ(viewer.ShowAd().refusal(), "今日观看已到达最大数量");
  EXPECT_EQ(AdvertsToAskFor(data, 5).refusal(), "今日观看机会已结束");
  // ShowAd2 still goes through after ShowAd has met the daily maximum. Two ShowAd views and this
  // one make the 3 below; the refused calls add nothing. The second card, which is still running,
  // keeps its advert count at 0 while the first card's reaches 3.
  ASSERT_TRUE(viewer.ShowAd2());

  EXPECT_EQ(data.MaxHAd, 3);
  EXPECT_EQ(data.Count(props::kAdCoin), 3);
  EXPECT_EQ(data.VipEX, 30);
  EXPECT_EQ(data.DayTaskNum[4], 1);
  EXPECT_EQ(data.PCardAd2, (std::array{3, 0}));
  EXPECT_TRUE(player.IsSaved());
}

TEST(Adverts, TheRewardGatesPromptSetsTheMultiplierAndThenGoesOn) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  // Watching doubles the reward and closing leaves it at 1, but either answer must call back
  // exactly once. MaxHAd is 1 after both passes because closing counts no advert.
  for (const auto& [answer, multiplier] : {std::pair{"click 观看", 2}, {"click 关闭", 1}}) {
    std::vector<int> multipliers;
    game.data().AllRewardNum2 = 0;
    game.hub().AdInterShow3([&] { multipliers.push_back(game.data().AllRewardNum); });
    ASSERT_TRUE(game.Play("wait 0.3\n expect 可获得2倍奖励"));
    ASSERT_TRUE(game.Play(answer));
    EXPECT_EQ(multipliers, std::vector{multiplier});
    EXPECT_EQ(game.data().AllRewardNum2, 5);
    EXPECT_EQ(game.data().MaxHAd, 1);
  }
}

TEST(Adverts, TheTaskPromptReportsEachAdvertAndEveryClosing) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  AdvertFun prompt(game.hub());
  std::string calls;
  // A counted view gives both callbacks, while a view that comes too soon and a plain closing give
  // "closed" alone.
  for (const char* answer : {"click 观看", "click 观看", "click 关闭"}) {
    prompt.NumShow(
        3, [&] { calls += "counted "; }, [&] { calls += "closed "; });
    ASSERT_TRUE(game.Play("expect \"再观看 3次广告\""));
    ASSERT_TRUE(game.Play(answer));
  }
  // The second advert came too soon.
  EXPECT_EQ(calls, "counted closed closed closed ");
}

TEST(GrowthFund, PaysReachedRowsOnceItsDebtIsPaidAndClosesAfterTheLast) {
  TestPlayer player;
  MainDataSave& data = player.data;
  EXPECT_EQ(ReceiveGFP123(player, 0, 0).refusal(), "观看2次广告即可领取");
  data.GFPAd = 70;
  // Row 14 of the last fund is reached at day 69, so day 68 refuses it even though the 70 adverts
  // cover the debt.
  data.GFP2LandDays = 68;
  EXPECT_FALSE(ReceiveGFP123(player, 2, 14));
  data.GFP2LandDays = 69;
  for (int fund = 0; fund < kGrowthFundCount; ++fund) {
    ASSERT_EQ(GrowthFundRewards(fund).size(), data.GFPReceive[fund].size());
    for (int row = 0; row < LocalData::GrowthBuyNum[fund]; ++row) {
      // The fund must stay open until every row of every fund has been claimed, so this is checked
      // before each claim.
      EXPECT_EQ(data.GFPClose, 0);
      EXPECT_TRUE(ReceiveGFP123(player, fund, row));
      EXPECT_FALSE(ReceiveGFP123(player, fund, row));
    }
  }
  EXPECT_EQ(data.GFPClose, 1);
  EXPECT_EQ(data.Count(props::kCrystal), 300 + 500 + 3500 + 8200);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Gifts, TheFirstGiftClosesAfterItsThreeTiers) {
  TestPlayer player;
  for (int tier = 0; tier < kFirstGiftTiers; ++tier) {
    // One advert short refuses the tier, and the next one reaches it. The gift stays open through
    // the last claim and closes only after it.
    player.data.MaxHAd = LocalData::FirstCry[tier] - 1;
    EXPECT_EQ(FirstGiftGoal(player.data), tier);
    EXPECT_EQ(ReceiveFirstMoneyReceive(player, tier).refusal(), "条件不足");
    ++player.data.MaxHAd;
    player.SaveAll();
    EXPECT_EQ(player.data.FirstMIsOpen, 1);
    EXPECT_TRUE(ReceiveFirstMoneyReceive(player, tier));
    EXPECT_FALSE(ReceiveFirstMoneyReceive(player, tier));
  }
  EXPECT_EQ(player.data.FirstMIsOpen, 0);
  EXPECT_EQ(player.ReadPropNum({3, 2, 3}), 2);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Gifts, EachExchangeGiftTakesThirtyAdverts) {
  TestPlayer player;
  player.data.ExGiftBuyNum = 2;
  for (int bundle = 0; bundle < 2; ++bundle) {
    for (int advert = 0; advert < 30; ++advert) {
      // Each of the 30 adverts is preceded by a refusal. Buying uses the count up, so the second
      // bundle needs 30 more, and then the stock of 2 is gone.
      ASSERT_FALSE(ReceiveExGiftBuy(player));
      ExchangeGiftAdReduce(player);
    }
    ASSERT_TRUE(ReceiveExGiftBuy(player));
  }
  EXPECT_EQ(player.data.ExGiftAdNum, 0);
  EXPECT_EQ(ReceiveExGiftBuy(player).refusal(), "已售完");
  EXPECT_EQ(player.ReadPropNum(props::kExperienceJade), 4);
  EXPECT_TRUE(player.IsSaved());
}

TEST(PrivilegeCards, PermanentCardsAreBoughtOnceAtTheirStatedPrice) {
  TestPlayer player;
  MainDataSave& data = player.data;
  // The idle card is refused at 87 adverts and granted at 88. The 687 crystals are too few for the
  // purple card; with 1989 more the 2676 pay for everything exactly, leaving 0.
  data.MaxHAd = 87;
  player.Give("0_0*687");
  const MainDataSave before = data;
  EXPECT_FALSE(ReceivePCard(player, PrivilegeCard::Idle));
  EXPECT_EQ(ReceivePCard(player, PrivilegeCard::PurpleWanted).refusal(), "钻石不足");
  EXPECT_TRUE(data == before);

  data.MaxHAd = 88;
  player.Give("0_0*1989");
  for (const auto card : {PrivilegeCard::Idle, PrivilegeCard::PurpleWanted, PrivilegeCard::OrangeWanted}) {
    EXPECT_TRUE(ReceivePCard(player, card));
    EXPECT_FALSE(ReceivePCard(player, card));
  }
  EXPECT_EQ(data.Count(props::kCrystal), 0);
  EXPECT_EQ(data.HangUpNow, 11);
  EXPECT_EQ(data.HangUpFree, 5);
  EXPECT_EQ(data.ChaseR0, (std::array{1, 1}));
  EXPECT_TRUE(player.IsSaved());
}

TEST(PrivilegeCards, MonthlyCardsPayDailyForThirtyDaysAndThenWantTheirAdvertsAgain) {
  TestPlayer player;
  MainDataSave& data = player.data;
  DailyReset reset(player);
  data.PCardAd2 = {30, 98};
  data.AdventureEXAdd = {1000, 50, 0};
  // The last item, 300 crystals, comes with the activation alone: the claim on day 29 pays just
  // the first two.
  EXPECT_EQ(ReceivePCard(player, PrivilegeCard::Luxury)->ToString(), "0_0*120%1_4*1%0_0*300");
  EXPECT_EQ(ReceivePCard(player, PrivilegeCard::Supreme)->ToString(), "0_0*300%1_5*1%0_0*980");
  EXPECT_EQ(ReceivePCard(player, PrivilegeCard::Luxury).refusal(), "已领取");
  EXPECT_EQ(data.PCardEndTime23[1], DateTime(2027, 7, 9));
  EXPECT_EQ(data.AdvenSpeed, 3);
  EXPECT_EQ(data.TTSMaxSweep, 1);
  EXPECT_EQ(data.AdventureEXAdd, (std::array{0, 50, 10}));
  EXPECT_EQ(data.MainEX, 500);
  EXPECT_TRUE(player.IsSaved());

  player.Wait(Days(29));
  ASSERT_TRUE(reset.SendAllResetInfor());
  EXPECT_EQ(ReceivePCard(player, PrivilegeCard::Luxury)->ToString(), "0_0*120%1_4*1");
  EXPECT_EQ(data.HangUpOther[3], 5);
  EXPECT_TRUE(player.IsSaved());
  // After 30 days the card has run out, and its full advert debt, 98 for the supreme card, is owed
  // again.
  player.Wait(Days(1));
  ASSERT_TRUE(reset.SendAllResetInfor());
  EXPECT_FALSE(ReceivePCard(player, PrivilegeCard::Luxury));
  EXPECT_EQ(CardAdvertsOwed(data, PrivilegeCard::Supreme), 98);
}

}  // namespace
}  // namespace veyloran::economy
