/*
 * Joins the save's parallel shop arrays into wares and applies purchases and restocks to them.
 */
#include "economy/shop/shop_rules.h"

namespace veyloran::economy {

Ware ShopWare(const MainDataSave& data, int shop, int good) {
  // Goods, price and stock share one index. Members are initialised in order, so the checked
  // lookup of the shop runs before the unchecked ones.
  return {.good = {data.ShopType.at(shop).at(good), 1},
          .price = {CionNum[shop], data.ShopPrice[shop].at(good)},
          .left = data.ShopNum[shop].at(good),
          .multiplied = true};
}

Outcome<PropList> ReceiveShopPurchase(Player& player, int shop, int good, int count) {
  auto bought = BuyWare(player, ShopWare(player.data, shop, good), count);
  // A failed purchase leaves the stock as it was; after a success, 5 left less 2 bought leaves 3.
  if (!bought) return bought;
  player.data.ShopNum[shop][good] -= count;
  player.XMLFun.UpateM4({Main4::Shop});
  return bought;
}

Outcome<> ReceiveShopRefresh(Player& player, int shop) {
  const PropList price{{props::kRefreshToken, RefreshNum.at(shop)}};
  if (!player.Has(price)) return Refusal{"刷新令不足"};
  player.Spend(price);
  // Stock is set back to the daily limit, not added to: 2 left of 5 becomes 5.
  player.data.ShopNum[shop] = ShopDailyLimits()[shop];
  // An empty result keeps the present goods, so such a shop is merely restocked.
  if (auto goods = player.ShopRefresh(shop)) player.data.ShopType[shop] = std::move(*goods);
  player.UnionTaskS(GuildTask::ShopRefresh);
  player.XMLFun.UpateM4({Main4::Shop, Main4::ShopType});
  return {};
}

}  // namespace veyloran::economy
