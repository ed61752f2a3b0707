/*
 * Decides what each gift page offers and carries out claims and purchases. GiftRows and GiftPacks
 * turn the fixed tables and the save data into lists for the screen, and SendLimitedGiftReceive
 * builds the same lists again, so that screen and claim go by the same rules. Free rows go to
 * ClaimEventReward, while tier rows and packs go through Sell, which takes ad coins. An index
 * means the same position in the table, the list and the saved flags or counts, so reordering a
 * table changes what existing saves refer to.
 */
#include "economy/limited_gifts/limited_gift_rules.h"

#include "hub/rules/claimable.h"
#include "hub/rules/first_day.h"
#include "hub/rules/milestones.h"

namespace veyloran::economy {
namespace {

struct PackOffer {
  int value;
  int cost;
  std::string_view prizes;
};

constexpr PackOffer kDailyPacks[] = {
    {100, 0, "0_1*10000%0_6*5000%2_2_1*10"},   {400, 1, "0_1*30000%0_6*15000%2_2_1*30"},
    {800, 3, "0_0*60%0_3*300%2_2_2*10"},       {1500, 6, "0_0*180%0_2*500%3_0_0*5"},
    {2900, 12, "0_0*300%3_1_3*200%3_1_2*300"}, {10800, 98, "0_0*600%1_5*5%3_2_2*1%3_1_3*500"},
};
constexpr PackOffer kWeeklyPacks[] = {
    {200, 10, "0_1*100000%0_6*50000%2_2_3*10"},   {2808, 30, "1_5*5%2_5_0*20%2_2_3*20"},
    {5405, 68, "1_6*200%1_7*100%3_1_2*400"},      {10600, 128, "0_2*3000%1_6*500%3_1_3*800"},
    {27055, 328, "3_1_3*1200%3_2_3*1%2_5_1*100"}, {51500, 648, "1_3*30%1_7*300%3_0_2*1%3_0_0*100"},
};
constexpr PackOffer kValuePacks[] = {
    {128, 500, "3_2_2*2%2_0_3*100%1_5*10"},
    {388, 980, "1_16*400%1_17*400%1_18*400"},
    {988, 1880, "3_2_3*1%2_0_3*300%1_19*2"},
};
constexpr PackOffer kNewServerPacks[] = {
    {68, 30, "3_0_1*10%1_0*500%1_1*210%0_1*100000"},    {240, 88, "3_0_1*20%1_0*1000%1_1*450%0_1*200000"},
    {688, 198, "3_0_1*40%1_2*20%1_0*1000%1_1*450"},     {1580, 1280, "3_0_1*80%1_2*50%1_0*2400%1_1*1250"},
    {4930, 2380, "3_0_1*160%1_3*25%1_0*7000%1_1*3200"}, {9400, 4880, "3_0_1*300%3_0_3*1%1_0*12000%1_1*6250"},
};

std::span<const PackOffer> OffersOf(GiftPage page) {
  switch (page) {
    case GiftPage::DailyPacks:
      return kDailyPacks;
    case GiftPage::WeeklyPacks:
      return kWeeklyPacks;
    case GiftPage::ValuePacks:
      return kValuePacks;
    case GiftPage::NewServerPacks:
      return kNewServerPacks;
    // Row pages have no packs, which leaves GiftPacks with nothing to loop over.
    default:
      return {};
  }
}

std::vector<PropList> Page0Prop() {
  return PrizeTable({
      "0_0*200%1_5*3%0_1*40000%1_0*1000",
      "0_0*300%1_5*4%0_1*50000%1_1*1000",
      "0_0*400%1_5*5%0_1*60000%1_6*500",
      "0_0*500%1_5*5%0_1*70000%1_7*200",
      "0_0*600%1_5*5%0_1*80000%1_8*200",
      "0_0*700%1_5*5%0_1*90000%1_9*200",
      "0_0*800%1_5*5%0_1*100000%1_10*200",
      "0_0*900%1_5*5%0_1*120000%2_4_10*10",
      "0_0*1000%1_5*10%0_1*150000%2_4_10*10",
      "0_0*1000%1_5*10%0_1*170000%2_4_10*10",
      "0_0*1200%1_5*10%0_1*200000%2_4_10*10",
      "0_0*1500%1_5*10%0_1*250000%2_4_10*20",
  });
}

/// Ten days in a row give the same.
std::vector<PropList> Page1Prop() {
  // Three prize sets make thirty rows: row 14, the fifteenth day, falls in the second set.
  constexpr int kDaysAlike = 10;
  std::vector<PropList> days;
  for (const PropList& prizes :
       PrizeTable({"2_0_14*5%0_0*50%1_5*1%2_2_3*10", "2_0_14*10%0_0*88%1_5*1%2_4_10*5",
                   "2_0_14*15%0_0*128%1_5*2%2_4_10*5"})) {
    days.insert(days.end(), kDaysAlike, prizes);
  }
  return days;
}

std::vector<PropList> Page4Prop() {
  return PrizeTable({
      "1_6*50%1_0*300%1_1*200",
      "1_5*3%1_0*450%1_1*240",
      "3_0_0*10%1_0*600%1_1*360",
      "3_0_0*15%3_1_1*200%3_1_2*400",
      "3_0_0*30%1_8*400%1_9*220",
      "3_0_0*10%1_10*200%1_6*600",
      "3_0_0*20%1_11*2%1_14*2",
  });
}

std::vector<PropList> Page5Prop() {
  return PrizeTable({
      "1_5*3%0_1*100000%0_6*50000",
      "1_5*5%0_1*200000%0_6*100000",
      "3_0_1*20%1_5*5%1_0*1000",
      "3_0_1*30%1_5*8%1_1*1000",
      "3_0_1*40%1_9*600%1_10*300",
      "3_0_1*70%1_11*3%1_15*5",
      "3_0_1*120%3_0_3*1%1_14*5",
  });
}

/// The purchases left of a pack page, in a record that may or may not be changed.
template <typename Record>
auto StockOf(Record& data, GiftPage page) {
  using Counts = std::span<std::remove_reference_t<decltype(data.LGPage2BuyNum[0])>>;
  // Counts takes its constness from the record: a const record gives read-only elements, a plain
  // one gives counts that a sale can lower. Pages not named here end at LGPage7BuyNum, so only
  // pack pages may be passed in.
  if (page == GiftPage::DailyPacks) return Counts(data.LGPage2BuyNum);
  if (page == GiftPage::WeeklyPacks) return Counts(data.LGPage3BuyNum);
  return page == GiftPage::ValuePacks ? Counts(data.LGPage6BuyNum) : Counts(data.LGPage7BuyNum);
}

// Gives a reference into the record, so that writing to it marks the row. The flags must be stored
// as real bools; a vector of bool could not supply this reference. Only row pages may be passed
// in, since a page not named here falls to LGPage5Receive.
bool& ClaimFlag(MainDataSave& data, GiftPage page, int row) {
  if (page == GiftPage::Levels) return data.LGPage0Receive.at(row);
  if (page == GiftPage::Logins) return data.LGPage1Receive.at(row);
  return (page == GiftPage::DailyTiers ? data.LGPage4Receive : data.LGPage5Receive).at(row);
}

/// In whole multiples of the cost; a free pack counts as costing one coin.
int ValuePercent(const PackOffer& offer, GiftPage page) {
  constexpr int kCrystalPerAdCoin = 10;
  // The integer division comes before the factor of 100: 2808 crystal for 30 coins gives 2808 /
  // 300 = 9, so 900. One-off packs state their value in ad coins, so no exchange rate applies: 240
  // for 88 gives 2, so 200.
  return offer.value / (std::max(offer.cost, 1) * (IsOneOffPage(page) ? 1 : kCrystalPerAdCoin)) * 100;
}

/// Sells `prizes` for ad coins; `book` enters the sale in the record.
template <typename Book>
Outcome<PropList> Sell(Player& player, const PropList& prizes, std::int64_t cost, Book book) {
  if (!player.Has(props::kAdCoin, cost)) return Refusal{"广告币不足"};
  // Booked only after the coin check, so a refused sale leaves the record as it was.
  book();
  // Prizes and price go in as one change, the price as a negative count of ad coins; the caller
  // gets back the prizes alone.
  player.SaveAllXml(prizes + PropList{{props::kAdCoin, -cost}});
  player.XMLFun.UpateM7({Main7::LimitedGift});
  return prizes;
}

}  // namespace

bool IsGiftPageOffered(const Player& player, GiftPage page) {
  const MainDataSave& data = player.data;
  const auto index = static_cast<size_t>(page);
  if (IsProgressPage(page)) return !data.LGPageDone[index];
  if (IsOneOffPage(page)) return AnyLeft(StockOf(data, page));
  const DateTime now = player.clock.Now();
  // Both ends of the window count as inside it.
  return data.LGStartTime[index] <= now && now <= data.LGEndTime[index];
}

EventRewards GiftRows(const MainDataSave& data, GiftPage page) {
  // On the tier pages the coins held are the progress, so a row is reached once its price can be
  // paid.
  const std::int64_t coins = data.Count(props::kAdCoin);
  switch (page) {
    case GiftPage::Levels:
      return RewardLadder(Page0Prop(), data.LGPage0Receive, data.MainGrade, LevelGiftLevel);
    case GiftPage::Logins:
      return RewardLadder(Page1Prop(), data.LGPage1Receive, data.LGPage1LandDays,
                          [](int row) { return row + 1; });
    case GiftPage::DailyTiers:
      return RewardLadder(Page4Prop(), data.LGPage4Receive, coins,
                          [](int row) { return LocalData::LimitedCry4[row]; });
    case GiftPage::WeeklyTiers:
      return RewardLadder(Page5Prop(), data.LGPage5Receive, coins,
                          [](int row) { return LocalData::LimitedCry5[row]; });
    default:
      return {};
  }
}

std::vector<GiftPack> GiftPacks(const MainDataSave& data, GiftPage page) {
  std::vector<GiftPack> packs;
  for (const PackOffer& offer : OffersOf(page)) {
    // Taken before push_back, so it equals the offer's position in the table and finds its
    // counter; the FirstDay record supplies the full stock for the limit.
    const size_t index = packs.size();
    packs.push_back({.prizes = PropList::Of(offer.prizes),
                     .value = offer.value,
                     .cost = offer.cost,
                     .valuePercent = ValuePercent(offer, page),
                     .left = StockOf(data, page)[index],
                     .limit = StockOf(FirstDay(), page)[index]});
  }
  return packs;
}

Outcome<PropList> SendLimitedGiftReceive(Player& player, GiftPage page, int index) {
  MainDataSave& data = player.data;
  if (IsPackPage(page)) {
    const GiftPack pack = GiftPacks(data, page).at(index);
    // Keeps the count from falling below zero.
    if (pack.left <= 0) return Refusal{};
    return Sell(player, pack.prizes, pack.cost, [&] { --StockOf(data, page)[index]; });
  }
  const EventReward row = GiftRows(data, page).at(index);
  bool& claimed = ClaimFlag(data, page, index);
  if (IsProgressPage(page)) return ClaimEventReward(player, row, claimed, Main7::LimitedGift);
  // The need is not tested here, because Sell refuses when the coins fall short of it.
  if (claimed) return Refusal{};
  return Sell(player, row.prizes, row.need, [&] { claimed = true; });
}

}  // namespace veyloran::economy
