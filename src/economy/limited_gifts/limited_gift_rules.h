#pragma once

// The limited gifts: four pages of rows that are claimed once, and four of packs sold for ad coins.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

enum class GiftPage {
  Levels,
  Logins,
  DailyPacks,
  WeeklyPacks,
  DailyTiers,
  WeeklyTiers,
  ValuePacks,
  NewServerPacks
};
inline constexpr int kGiftPageCount = 8;

/// Its rows are free, and it has no window.
constexpr bool IsProgressPage(GiftPage page) { return page <= GiftPage::Logins; }
/// Each of its rows costs the ad coins that it needs.
constexpr bool IsTierPage(GiftPage page) {
  return page == GiftPage::DailyTiers || page == GiftPage::WeeklyTiers;
}
constexpr bool IsPackPage(GiftPage page) { return !IsProgressPage(page) && !IsTierPage(page); }
/// Its packs are never restocked.
constexpr bool IsOneOffPage(GiftPage page) { return page >= GiftPage::ValuePacks; }

struct GiftPack {
  PropList prizes;
  int value = 0;  ///< What it is said to be worth: in crystal, or on a one-off page in ad coins.
  int cost = 0;   ///< In ad coins.
  int valuePercent = 0;
  int left = 0;
  int limit = 0;
};

/// False for a page that is done, sold out or outside its window.
bool IsGiftPageOffered(const Player& player, GiftPage page);
/// Empty for a page of the other kind.
EventRewards GiftRows(const MainDataSave& data, GiftPage page);
std::vector<GiftPack> GiftPacks(const MainDataSave& data, GiftPage page);

/// Claims a row or buys a pack; gives the prizes.
Outcome<PropList> SendLimitedGiftReceive(Player& player, GiftPage page, int index);

}  // namespace veyloran::economy
