/*
 * Two pages of the eight-day event, a discount shop and a token exchange, that each redraw a whole
 * list and give its entries a key that buys by index.
 */
#pragma once

#include "economy/eight_day/eight_day_page.h"
#include "economy/eight_day/trade_rules.h"

namespace veyloran::economy {

class EightDayShopPage : public EightDayPage {
 public:
  using EightDayPage::EightDayPage;
  void Redraw() override;

 private:
  void Page4BuyNumShow(const Node& cell, int index, const DiscountGood& good);
};

class EightDayExchangePage : public EightDayPage {
 public:
  using EightDayPage::EightDayPage;
  void Redraw() override;

 private:
  void P6DaysShow(const Node& row, int index, const TokenExchange& exchange);
};

}  // namespace veyloran::economy
