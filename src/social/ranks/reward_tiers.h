// What the ranked modes share: the mark of a place, and the table of what each range of places earns.
#pragma once

#include <span>
#include <string_view>

#include "hub/light_popup.h"

namespace veyloran::social {

/// How many places earn a medal.
inline constexpr int kMedals = 3;

/// With every digit: the short form would round 15000 down to "1万".
ShownProps InFull(const PropList& props);

/// Draws a `<place>`: a medal for places 1 to 3, else the number.
void ShowPlace(const Node& mark, int place);

/// What the places from `first` to `last` earn.
struct RewardTier {
  static constexpr int kAndBelow = 0;

  int first = 1;
  int last = 1;  ///< or `kAndBelow`
  PropList rewards;
  bool inFull = false;  ///< "17500" on the icons, not "1万"
};

/// The pop-up "social/reward-tiers". It only shows the rewards.
class RewardTiersPopup : public LightPopup {
 public:
  using LightPopup::LightPopup;

  /// `ownPlace` is the player's place as it should read.
  void Show(std::span<const RewardTier> tiers, std::string_view ownPlace);
};

}  // namespace veyloran::social
