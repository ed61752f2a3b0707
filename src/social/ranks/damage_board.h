// What the guild boss and the world boss show of the day's damage. Nobody but the player is ever ranked.
#pragma once

#include <string>
#include <string_view>

#include "hub/light_popup.h"

namespace veyloran::social {

/// Damage as the nearest whole number.
std::string DamageText(double damage);
/// Fills a bar with the damage's share of a boss's HP. Its text, as in "12.50%", may pass 100.
void ShowDamageShare(Bar& bar, double damage, double hp);

/// The pop-up "social/damage-ranking".
class DamageRankingPopup : public LightPopup {
 public:
  using LightPopup::LightPopup;

  /// `ownPlace` is the player's place as it should read; a player who `leads` stands on the podium.
  void Show(double damage, std::string_view ownPlace, bool leads);
};

}  // namespace veyloran::social
