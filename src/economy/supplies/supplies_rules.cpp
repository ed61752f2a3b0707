/*
 * Works out what a purchase of gold or buns costs and gives, and carries it out on the player's
 * record. ReceiveBuyBAndMBuy gets price, purchases left, critical chance and amount from the small
 * query functions, which change nothing. Both refusals come before the first random draw, so a
 * refused purchase leaves the record as it was.
 */
#include "economy/supplies/supplies_rules.h"

namespace veyloran::economy {
namespace {

constexpr int StartNum = 11988;   ///< The amount at level 0,
constexpr int AdditiontNum = 63;  ///< and what each level adds.

constexpr int kFreePurchases = 5;
constexpr int kPurchasesBeforeDearPrice = 15;
constexpr int kCheapPrice = 30;
constexpr int kDearPrice = 50;
constexpr int kLeastCritMultiplier = 2;
constexpr int kMostCritMultiplier = 5;

}  // namespace

// Linear in the level: at level 10 it is 11988 + 63 * 10 = 12618.
int SupplyAmount(const MainDataSave& data) { return StartNum + AdditiontNum * data.MainGrade; }

int SupplyCritRate(const MainDataSave& data) {
  return LocalData::VipReward[VipPrivilege::PurchaseCritRate].at(data.VipGrade);
}

// The price depends on the purchases already counted: 0 to 4 cost nothing, 5 to 14 cost 30, and
// from 15 on it is 50.
int SupplyPrice(const MainDataSave& data, Supply supply) {
  const int made = data.NowBuyNum[static_cast<int>(supply)];
  if (made < kFreePurchases) return 0;
  return made < kPurchasesBeforeDearPrice ? kCheapPrice : kDearPrice;
}

int SupplyPurchasesLeft(const MainDataSave& data, Supply supply) {
  return data.MaxBuyNum[static_cast<int>(supply)] - data.NowBuyNum[static_cast<int>(supply)];
}

Outcome<SupplyPurchase> ReceiveBuyBAndMBuy(Player& player, Supply supply) {
  MainDataSave& data = player.data;
  const PropList price = PropList{{props::kCrystal, SupplyPrice(data, supply)}}.WithoutZeros();
  if (!player.Has(price)) return Refusal{"水晶不足"};
  if (SupplyPurchasesLeft(data, supply) <= 0) return Refusal{"今日购买次数已用完"};

  const bool critical = player.RandN.Next(100) < SupplyCritRate(data);
  // Next leaves out its upper bound, hence the + 1: a critical purchase multiplies by 2, 3, 4 or
  // 5.
  const int multiplier = critical ? player.RandN.Next(kLeastCritMultiplier, kMostCritMultiplier + 1) : 1;
  // The price was fixed above, because this count moves SupplyPrice on to the next purchase.
  ++data.NowBuyNum[static_cast<int>(supply)];
  PropList granted = player.SaveAllXmlG({{SupplyProp(supply), multiplier * SupplyAmount(data)}}, -price);
  if (supply == Supply::Gold) {
    player.AchieveTask(Achievement::BuyGold);
    player.DailyTaskS(DailyTask::BuyGold);
    player.EDANeed1(EightDayTask::BuyGold);
  } else {
    player.AchieveTask(Achievement::BuyBuns);
  }
  player.XMLFun.UpateM1({Main1::NowBuyNum});
  return SupplyPurchase{std::move(granted), multiplier};
}

}  // namespace veyloran::economy
