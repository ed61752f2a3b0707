#pragma once

// Counting adverts. No advert network is attached and the hub's offer is switched off, so play never gets
// here.
#include "hub/rules/player.h"

namespace veyloran::economy {

/// The grants that one answer to the double-reward prompt covers.
inline constexpr int RewardN = 5;

/// How many of the `wanted` adverts the prompt asks for: no more than today allows.
Outcome<int> AdvertsToAskFor(const MainDataSave& data, int wanted);
/// Sets the reward multiplier for the next grants.
void ChooseRewardMultiplier(MainDataSave& data, int multiplier);

/// Lets the player watch adverts, at most one a second.
class AdvertViewer {
 public:
  explicit AdvertViewer(Player& player) : player_(player), NextTime(player.clock.Now()) {}

  /// Counts an advert within the day's allowance.
  Outcome<> ShowAd();
  /// Counts an advert, whatever the allowance, and doubles the next rewards.
  Outcome<> ShowAd2();
  /// An advert that counts for nothing.
  Outcome<> ShowAdSG();

 private:
  /// The counters and rewards of one advert.
  void EndAd();
  /// Counts it towards the monthly cards that are not active.
  void PCardAd1();

  Player& player_;
  DateTime NextTime;  ///< The earliest moment of the next advert.
};

}  // namespace veyloran::economy
