/*
 * Prepares the player record for play and gives access to groups of its fields. `StartState`
 * resets the reward counters, then rebuilds the shop through `ShopSave` and restores the rankings.
 * `Window` and `SetWindow` share one table of member pointers, so an event is read from and
 * written to the same two fields.
 */
#include "record/main_data_save.h"

#include "record/built_in_rankings.h"

namespace veyloran {
namespace {

using TimeField = DateTime MainDataSave::*;
using Record = MainDataSave;

// The pairs must stand in the order of `TimedEvent`, as nothing else ties a pair to its event.
constexpr EnumArray<TimedEvent, std::pair<TimeField, TimeField>, 9> kWindowFields{{{
    {&Record::LuckyDrawStartTime, &Record::LuckyDrawEndTime},
    {&Record::RouletteStartTime, &Record::RouletteEndTime},
    {&Record::HMGStartTime, &Record::HMGEndTime},
    {&Record::TaskDisStartTime, &Record::TaskDisEndTime},
    {&Record::SlotMStart, &Record::SlotMEnd},
    {&Record::LotteryStart, &Record::LotteryEnd},
    {&Record::EDAStartTime, &Record::EDAEndTime},
    {&Record::SRStartTime, &Record::SREndTime},
    {&Record::WPKStartTime, &Record::WPKEndTime},
}}};

}  // namespace

bool SavedRecord::operator==(const SavedRecord&) const = default;
// This also compares the fields that last only for the run; `Saved()` gives the part to compare
// without them.
bool MainDataSave::operator==(const MainDataSave&) const = default;

void MainDataSave::StartState() {
  AllRewardNum = 1;
  AllRewardNum2 = -1;
  ShopSave();
  RestoreBuiltInRankings(*this);
}

void MainDataSave::ShopSave() {
  ShopPages<PropId> goods = ShopGoods();
  // The soul shop's goods must be moved into the new pages before these replace `ShopType`, or
  // they would be lost.
  goods[kSoulShopPage] = std::move(ShopType[kSoulShopPage]);
  ShopType = std::move(goods);
  ShopPrice = ShopPrices();
}

std::vector<HeroId> MainDataSave::OwnedHeroes() const {
  std::vector<HeroId> owned;
  for (const HeroId hero : kAllHeroes) {
    if (HaveRole[hero]) owned.push_back(hero);
  }
  return owned;
}

EventWindow MainDataSave::Window(TimedEvent event) const {
  const auto [start, end] = kWindowFields[event];
  return {this->*start, this->*end};
}

void MainDataSave::SetWindow(TimedEvent event, EventWindow window) {
  const auto [start, end] = kWindowFields[event];
  this->*start = window.start;
  this->*end = window.end;
}

}  // namespace veyloran
