/*
 * Joins fixed tables of goods and prizes with the stock left in the save, and carries out
 * purchases against the result. The save holds only counters, matched to table rows by position,
 * so reordering a table would give goods each other's stock. A purchase rebuilds the list and
 * lowers the counter only if it is not refused.
 */
#include "economy/eight_day/trade_rules.h"

#include <cmath>

#include "hub/rules/first_day.h"
#include "hub/rules/milestones.h"
#include "hub/rules/prices.h"

namespace veyloran::economy {
namespace {

struct Discount {
  std::string_view good;
  int oldPrice;
  int price;
};

constexpr std::array<Discount, kEightDayGoods> P4Prop{{
    {"3_0_3*1", 25000, 15000}, {"3_0_2*1", 12000, 7200},   {"3_0_1*50", 30000, 18000},
    {"3_0_0*50", 13000, 7800}, {"3_2_3*1", 12000, 8400},   {"3_2_4*1", 25000, 17500},
    {"2_5_1*20", 8500, 5100},  {"2_5_2*10", 30000, 15000}, {"3_1_3*100", 5000, 3000},
    {"3_1_2*100", 3000, 1500}, {"1_5*10", 2680, 1876},     {"1_4*10", 880, 616},
    {"1_16*10", 15000, 7500},  {"1_17*10", 15000, 7500},   {"1_18*10", 15000, 7500},
    {"1_19*1", 20000, 12000},  {"1_11*1", 6000, 3000},     {"1_14*1", 6000, 2500},
    {"1_15*1", 6000, 2500},    {"1_6*50", 10000, 6000},    {"3_4_1*1", 5000, 3000},
}};

constexpr std::array<std::string_view, LocalData::EightDayNum6.size()> P6Prop{
    "3_1_3*50", "3_0_0*5", "0_0*100", "3_0_1*3", "2_2_3*5",
    "1_12*1",   "2_4_4*1", "1_13*1",  "1_0*50",  "1_1*25"};

}  // namespace

// Multiplies as a double before dividing, then rounds: 2500 against 6000 gives 4.17, so 4.
// `oldPrice` must not be 0.
int DiscountGood::Tenths() const {
  return static_cast<int>(std::lround(10.0 * static_cast<double>(ware.price.count) / oldPrice));
}

std::vector<DiscountGood> DiscountGoods(const MainDataSave& data) {
  std::vector<DiscountGood> goods;
  for (const auto& [good, oldPrice, price] : P4Prop) {
    // The size before the push is the current row's number. Only the first prop of the parsed text
    // is kept, so a row can sell just one.
    goods.push_back(
        {{PropList::Of(good)[0], {props::kCrystal, price}, data.EDAP4BuyNum[goods.size()]}, oldPrice});
  }
  return goods;
}

std::vector<TokenExchange> TokenExchanges(const MainDataSave& data) {
  std::vector<TokenExchange> exchanges;
  for (int row = 0; row < std::ssize(P6Prop); ++row) {
    exchanges.push_back({TokenExchangePrice(row), PropList::Of(P6Prop[row]), data.EDAP6BuyNum[row],
                         FirstDay().EDAP6BuyNum[row]});
  }
  return exchanges;
}

Outcome<PropList> ReceiveEDAP4(Player& player, int good, int count) {
  // `at` throws for a number outside the table, and a refusal returns before the stock is touched.
  auto bought = BuyWare(player, DiscountGoods(player.data).at(good).ware, count);
  if (!bought) return bought;
  player.data.EDAP4BuyNum[good] -= count;
  player.XMLFun.UpateM7({Main7::EightDay});
  return bought;
}

Outcome<PropList> ReceiveEDAP6(Player& player, int row) {
  const TokenExchange exchange = TokenExchanges(player.data).at(row);
  if (exchange.left <= 0 || !player.Has(exchange.tokens)) return Refusal{};
  --player.data.EDAP6BuyNum[row];
  // The tokens go out as negated props in the same list as the prize; the returned prize leaves
  // them out.
  player.SaveAllXml(exchange.prize + -exchange.tokens);
  player.XMLFun.UpateM7({Main7::EightDay});
  return exchange.prize;
}

}  // namespace veyloran::economy
