#pragma once

// How fugitives come onto the wanted list and leave it by themselves.
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr int kMostFugitives = 8;

/// Takes the expired fugitives off the list, without saving.
void RemoveExpiredFugitives(MainDataSave& data, DateTime now);
/// Clears the list of the expired, then adds up to `count` fugitives while it has room, without saving. Gives
/// how many were added.
int FindFugitives(Player& player, int count);
/// A fugitive to take the place of `old`, of no lower a grade and with the same expiry.
Fugitive RedrawFugitive(Player& player, const Fugitive& old, std::optional<int> forcedQuality);

}  // namespace veyloran::pve
