/*
 * Sells a limited good by the piece: one function bounds the count for the quantity dialog, and
 * the purchase checks stock and money again before it changes the record.
 */
#include "hub/ware.h"

#include <algorithm>

#include "hub/general_class.h"

namespace veyloran {

int MostPurchases(const Player& player, const Ware& ware) {
  // Whole purchases only: 250 held at a price of 100 gives 2.
  const std::int64_t affordable = player.ReadPropNum(ware.price.id) / ware.price.count;
  // The minimum is taken in 64 bits, so a huge holding is cut to the stock before the narrowing to
  // int.
  return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(ware.left, affordable)));
}

Outcome<PropList> BuyWare(Player& player, const Ware& ware, int count) {
  if (count <= 0 || count > ware.left) return Refusal{"请选择数量"};
  const PropList price = PropList{ware.price} * count;
  if (!player.Has(price)) return Refusal{"钱币不足"};
  PropList goods = PropList{ware.good} * count;
  if (ware.multiplied) return player.SaveAllXmlG(goods, -price, ware.type);
  player.SaveAllXml(goods + -price, ware.type);
  return goods;
}

void AskHowMany(GeneralClass& hub, const Ware& ware, std::function<void(int)> chosen) {
  hub.NumInterShow({.item = ware.good.id,
                    .max = MostPurchases(hub, ware),
                    .unitPrice = ware.price,
                    .onOk = std::move(chosen)});
}

}  // namespace veyloran
