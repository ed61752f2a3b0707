#pragma once

// The eight-day event's discount shop and token exchange. Their stock lasts for a run of the event.
#include "hub/ware.h"

namespace veyloran::economy {

struct DiscountGood {
  Ware ware;
  int oldPrice = 0;

  /// The price in tenths of the old one.
  int Tenths() const;
};

struct TokenExchange {
  PropList tokens;
  PropList prize;
  int left = 0;
  int limit = 0;
};

std::vector<DiscountGood> DiscountGoods(const MainDataSave& data);
std::vector<TokenExchange> TokenExchanges(const MainDataSave& data);

/// Buys a good `count` times; gives what was bought.
Outcome<PropList> ReceiveEDAP4(Player& player, int good, int count);
/// Makes one exchange; gives its prize.
Outcome<PropList> ReceiveEDAP6(Player& player, int row);

}  // namespace veyloran::economy
