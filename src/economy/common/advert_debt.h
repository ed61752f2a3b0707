#pragma once

#include <string>

#include "hub/rules/player.h"

namespace veyloran::economy {

/// The adverts that a gift or an event wants watched before it pays.
struct AdvertDebt {
  int wanted = 0;
  int SavedRecord::*watched = nullptr;  ///< The feature's own count of adverts,
  Main6 group{};                        ///< and the save group that holds it.

  /// The adverts still owed; never negative.
  int AdNeedN(const MainDataSave& data) const;
  /// Refuses a claim while any is owed.
  Outcome<> Check(const MainDataSave& data) const;
  /// What the advert key reads, as in "&2".
  std::string Caption(const MainDataSave& data) const;
  /// Counts one advert towards it, and saves.
  void AdReduce(Player& player) const;
};

/// An amount of adverts or ad coins as keys show it: "&30".
std::string AdvertAmount(int amount);

/// The adverts that may still be counted today; refuses when there are none.
Outcome<int> AdvertsLeftToday(const MainDataSave& data);

}  // namespace veyloran::economy
