/*
 * Draws the event's shop and token exchange from lists that are rebuilt out of the save on each
 * redraw. A cell's running index is also the row number that its key hands to the rule functions,
 * so the cells must be filled in table order. Those functions look the row up again, and their
 * outcome goes to `Claimed`.
 */
#include "economy/eight_day/trade_pages.h"

namespace veyloran::economy {

void EightDayShopPage::Redraw() {
  int index = 0;
  view.Get("list").Fill(DiscountGoods(data),
                        [&](Node& cell, const DiscountGood& good) { Page4BuyNumShow(cell, index++, good); });
}

void EightDayShopPage::Page4BuyNumShow(const Node& cell, int index, const DiscountGood& good) {
  const Ware& ware = good.ware;
  cell.Get<PropIcon>("item").Show(ware.good);
  cell.Write("name", LocalData::PropInfor(ware.good.id).name);
  cell.Write("discount", fmt::format("{}折", good.Tenths()));
  cell.Write("old-price", good.oldPrice);
  cell.Get<CostLabel>("price").Show(ware.price.id, std::to_string(ware.price.count));
  ColorChange(cell.Get<Label>("left").SetText(ware.left), ware.left, 0);
  cell.Get<ClaimKey>("buy").K5State(ClaimState(true, ware.left <= 0), ware.left > 0 ? "抢购" : "售完");
  // `good` refers into a list that lives only while `Redraw` fills the cells, so the key keeps its
  // own copy of the ware. The purchase doesn't rely on that copy, as `ReceiveEDAP4` finds the good
  // again by index.
  cell.Bind("buy", [this, index, ware] {
    AskHowMany(GenClass, ware, [this, index](int count) { Claimed(ReceiveEDAP4(GenClass, index, count)); });
  });
}

void EightDayExchangePage::Redraw() {
  int index = 0;
  view.Get("list").Fill(TokenExchanges(data), [&](Node& row, const TokenExchange& exchange) {
    P6DaysShow(row, index++, exchange);
  });
}

void EightDayExchangePage::P6DaysShow(const Node& row, int index, const TokenExchange& exchange) {
  row.Get("tokens").Fill<PropIcon>(exchange.tokens,
                                   [](PropIcon& icon, const Prop& need) { icon.ShowNeed(need); });
  row.Get<PropIcons>("rewards").Show(exchange.prize);
  row.Write("left", fmt::format("{}/{}", exchange.left, exchange.limit));
  const bool soldOut = exchange.left <= 0;
  const bool affordable = GenClass.Has(exchange.tokens);
  // Being sold out wins over lacking tokens: with 0 left the key reads 售空 even for a player who
  // can pay.
  row.Get<ClaimKey>("exchange")
      .K5State(ClaimState(affordable, soldOut), soldOut      ? "售空"
                                                : affordable ? "兑换"
                                                             : "不足");
  row.Bind("exchange", [this, index] { Claimed(ReceiveEDAP6(GenClass, index)); });
}

}  // namespace veyloran::economy
