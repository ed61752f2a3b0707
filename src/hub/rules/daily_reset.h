#pragma once

#include "hub/rules/player.h"

namespace veyloran {

/// Begins a new day once the local midnight has passed: allowances, the login mail, every feature's daily
/// counters and the event windows, then the whole save. One reset covers any number of missed days. The
/// panels hear of it through the player's signals.
class DailyReset {
 public:
  /// At the start of the main scene; a reset that fell due while the game was closed is due at once.
  explicit DailyReset(Player& player);

  /// The home screen's check of every frame: runs the reset if it is due, and tells whether it did.
  bool SendAllResetInfor();
  /// The reset itself.
  void ReceiveAllResetInfor();

 private:
  Player& player_;
  DateTime RestTimeN;   ///< When the next reset is due.
  bool IsReset = true;  ///< False while a reset runs.
};

}  // namespace veyloran
