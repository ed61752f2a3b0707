/*
 * Checks the buying rules without a screen: the tests give a TestPlayer a chosen balance, call the
 * Receive functions and compare balances, stock and counters. A result is true on success and may
 * carry what was granted, while refusal() gives the reason for a failure. Prop strings read as
 * id*count joined by %, where a negative count is taken away. Several balances are set to a price
 * exactly or to one below it, to see both sides of the check.
 */
#include "economy/crystal_packs/crystal_pack_rules.h"
#include "economy/shop/shop_rules.h"
#include "economy/supplies/supplies_rules.h"
#include "economy/vip/vip_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::economy {
namespace {

TEST(Shops, EveryGoodSellsOutAtItsPriceInItsShopsCurrency) {
  TestPlayer player;
  for (int shop = 0; shop < kShopPageCount; ++shop) {
    for (int good = 0; good < std::ssize(player.data.ShopType[shop]); ++good) {
      const Ware ware = ShopWare(player.data, shop, good);
      // Adds the exact cost of all the stock left. The two balances are read after this, so the
      // gift does not blur the differences checked below.
      player.SaveAllXml({{ware.price.id, ware.price.count * ware.left}});
      const std::int64_t held = player.ReadPropNum(ware.good.id);
      const std::int64_t balance = player.ReadPropNum(ware.price.id);
      ASSERT_TRUE(ReceiveShopPurchase(player, shop, good, ware.left)) << shop << " " << good;
      EXPECT_EQ(player.ReadPropNum(ware.good.id), held + ware.left);
      EXPECT_EQ(player.ReadPropNum(ware.price.id), balance - ware.price.count * ware.left);
      EXPECT_FALSE(ReceiveShopPurchase(player, shop, good, 1));
    }
  }
  EXPECT_TRUE(player.IsSaved());
}

TEST(Shops, ARefreshRestocksOneShopAndOnlyTheSoulShopChangesItsGoods) {
  ScriptedRandom dice({25, 25, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  TestPlayer player(dice);
  for (auto& stock : player.data.ShopNum) stock[0] = 0;
  player.Give("1_3*10");
  ASSERT_TRUE(ReceiveShopRefresh(player, 0));
  EXPECT_EQ(player.data.ShopType, ShopGoods());
  ASSERT_TRUE(ReceiveShopRefresh(player, kSoulShopPage));
  EXPECT_EQ(player.data.ShopType[kSoulShopPage][1].ToString(), "2_0_25");
  // The four tokens left are too few for a third refresh. Shop 1 keeps the stock of 0 set above,
  // while the two refreshed shops are back at 999 and 5.
  EXPECT_EQ(ReceiveShopRefresh(player, 1).refusal(), "刷新令不足");
  EXPECT_EQ(player.ReadPropNum(props::kRefreshToken), 4);
  EXPECT_EQ(player.data.ShopNum[0][0], 999);
  EXPECT_EQ(player.data.ShopNum[1][0], 0);
  EXPECT_EQ(player.data.ShopNum[kSoulShopPage][0], 5);
  EXPECT_EQ(player.data.UnionTask[2], 1);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Supplies, GrowDearerThroughTheDayUntilTheLimit) {
  TestPlayer player;
  player.Give("0_0*250");  // With the starting 300: ten purchases at 30 and five at 50.
  for (int made = 0; made < 20; ++made) {
    const std::int64_t before = player.ReadPropNum(props::kCrystal);
    ASSERT_TRUE(ReceiveBuyBAndMBuy(player, Supply::Gold));
    EXPECT_EQ(before - player.ReadPropNum(props::kCrystal), made < 5 ? 0 : made < 15 ? 30 : 50);
  }
  // Price is checked before the daily limit: with no crystals left this is the refusal, and only
  // the 50 given below bring out the one about the limit. Buns keep a count of their own and are
  // still free.
  EXPECT_EQ(ReceiveBuyBAndMBuy(player, Supply::Gold).refusal(), "水晶不足");
  EXPECT_TRUE(ReceiveBuyBAndMBuy(player, Supply::Buns));
  EXPECT_TRUE(player.IsSaved());
  player.Give("0_0*50");
  EXPECT_EQ(ReceiveBuyBAndMBuy(player, Supply::Gold).refusal(), "今日购买次数已用完");
}

TEST(Supplies, ACriticalPurchaseMultipliesAndOnlyGoldCountsForTheDailyTask) {
  ScriptedRandom dice({3, 3, 4});
  TestPlayer player(dice);
  player.data.MainGrade = 1;
  // Buns are bought first, so the 0 that follows proves they do not count for the daily task; the
  // gold purchase then raises it to 1.
  EXPECT_EQ(ReceiveBuyBAndMBuy(player, Supply::Buns)->granted.ToString(), "0_6*60255");
  EXPECT_EQ(player.data.DayTaskNum[0], 0);
  EXPECT_EQ(player.data.NowAchNum[5], 1);
  EXPECT_EQ(ReceiveBuyBAndMBuy(player, Supply::Gold)->granted.ToString(), "0_1*12051");
  EXPECT_EQ(player.data.DayTaskNum[0], 1);
  EXPECT_EQ(player.data.NowAchNum[2], 1);
}

TEST(VipLevels, EachPackNeedsItsLevelAndPriceAndIsTakenOnce) {
  TestPlayer player;
  // The starting 300 less 253 leaves 47, one short of the 48 the first pack costs. The single
  // crystal given later makes it exact.
  player.Give("0_0*-253");
  const MainDataSave before = player.data;
  EXPECT_EQ(ReceiveVipInterBuy(player, 0).refusal(), "水晶不足");
  EXPECT_EQ(ReceiveVipInterBuy(player, 1).refusal(), "Vip等级不足");
  EXPECT_EQ(ReceiveVipInterFree(player, 1).refusal(), "Vip等级不足");
  EXPECT_TRUE(player.data == before);
  player.Give("0_0*1");
  EXPECT_EQ(ReceiveVipInterBuy(player, 0)->ToString(), "1_5*1%0_1*50000%0_6*25000%0_0*-48");
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), 0);

  player.Give("0_0*999999%4_1*2000000");
  for (int level = 0; level <= kTopVip; ++level) {
    // Pack 0 was bought above, so buying works from level 1 up, while the free pack of level 0 is
    // still there to take.
    EXPECT_EQ(static_cast<bool>(ReceiveVipInterBuy(player, level)), level > 0);
    EXPECT_TRUE(ReceiveVipInterFree(player, level));
    EXPECT_FALSE(ReceiveVipInterBuy(player, level));
    EXPECT_FALSE(ReceiveVipInterFree(player, level));
  }
  EXPECT_TRUE(player.IsSaved());
}

TEST(VipLevels, ListOnlyThePrivilegesThatALevelHas) {
  for (const auto& [level, expected] : {std::pair{1, "25_25_7_45_"},
                                        {2, "30_30_8_50_8_8_"},
                                        {5, "45_45_11_65_14_14_5_"},
                                        {12, "80_80_18_100_35_35_40_2_"}}) {
    // One joined string checks number, order and amounts together: four values at level 1, eight
    // at level 12.
    std::string values;
    for (const VipPrivilegeLine& line : VipPrivilegeLines(level)) values += std::to_string(line.value) + "_";
    EXPECT_EQ(values, expected);
  }
}

TEST(CrystalPacks, OnlyTheFirstPurchaseOfEachPackIsDoubled) {
  TestPlayer player;
  player.Give("0_9*44");
  EXPECT_EQ(ReceiveRCDetermine(player, 0)->ToString(), "0_0*180");
  EXPECT_EQ(ReceiveRCDetermine(player, 0)->ToString(), "0_0*90");
  EXPECT_EQ(ReceiveRCDetermine(player, 2).refusal(), "广告币不足");
  // A refused purchase must not use up the pack's doubling.
  EXPECT_FALSE(player.data.RC2Times[2]);
  EXPECT_EQ(ReceiveRCDetermine(player, 1)->ToString(), "0_0*360");
  EXPECT_EQ(player.ReadPropNum(props::kAdCoin), 8);
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::economy
