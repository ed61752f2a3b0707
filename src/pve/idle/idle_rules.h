#pragma once

// Idle rewards: they accrue by the minute over a window that opens at each claim.
#include "hub/rules/player.h"

namespace veyloran::pve {

/// What a claim or an acceleration brought.
struct IdleHaul {
  PropList granted;
  int fugitives = 0;  ///< Added to the chase's wanted list.
};

/// The experience, gold and buns of one minute at the stage reached.
PropList IdleRates(const MainDataSave& data);
/// How much of the window has passed, from 0 to 100.
int IdlePercent(const Player& player);

/// Pays the window so far and opens a new one.
Outcome<IdleHaul> ClaimIdleRewards(Player& player);

int IdleAccelerationsLeft(const MainDataSave& data);
/// What the next acceleration costs; nothing while a free one is left.
std::optional<Prop> IdleAccelerationPrice(const MainDataSave& data);
/// Pays two hours at once and leaves the window as it is.
Outcome<IdleHaul> AccelerateIdleRewards(Player& player);

/// Switches between receiving equipment and receiving coins for it.
void ToggleIdleSmelting(Player& player);

}  // namespace veyloran::pve
