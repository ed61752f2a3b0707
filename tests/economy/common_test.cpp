/*
 * Checks the two building blocks for claims and purchases: a debt of adverts that blocks a claim,
 * and a ware limited by stock and balance.
 */
#include "economy/common/advert_debt.h"
#include "hub/ware.h"
#include "support/test_player.h"

namespace veyloran::economy {
namespace {

TEST(AdvertDebts, HoldClaimsBackUntilPaidAndNeverGoNegative) {
  TestPlayer player;
  const AdvertDebt debt{2, &SavedRecord::GFPAd, Main6::GFund};
  EXPECT_EQ(debt.Check(player.data).refusal(), "观看2次广告即可领取");
  // The third advert is one more than the debt of 2, and the caption stays at 0.
  for (const char* caption : {"&1", "&0", "&0"}) {
    debt.AdReduce(player);
    EXPECT_EQ(debt.Caption(player.data), caption);
  }
  EXPECT_TRUE(debt.Check(player.data));
  EXPECT_TRUE(player.IsSaved());
}

TEST(Wares, AreBoundedByStockAndBalance) {
  const Ware ware{.good = {props::kRefineStone, 5}, .price = {props::kEquipmentCoin, 1000}, .left = 3};
  TestPlayer player;
  // At 1000 each, 2999 coins buy two. Later 90999 would buy ninety, but the stock of 3 is the
  // limit.
  player.Give("0_2*2999");
  const MainDataSave before = player.data;
  EXPECT_EQ(MostPurchases(player, ware), 2);
  EXPECT_EQ(BuyWare(player, ware, 3).refusal(), "钱币不足");
  EXPECT_FALSE(BuyWare(player, ware, -1));
  EXPECT_TRUE(player.data == before);

  EXPECT_EQ(BuyWare(player, ware, 2)->ToString(), "1_1*10");
  EXPECT_EQ(player.ReadPropNum(props::kEquipmentCoin), 999);
  player.Give("0_2*90000");
  EXPECT_EQ(MostPurchases(player, ware), 3);
  EXPECT_FALSE(BuyWare(player, ware, 4));
}

}  // namespace
}  // namespace veyloran::economy
