#pragma once

// The slot machine: three reels over a pool of twelve prizes.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

inline constexpr int kSlotCells = 12;
/// The cell of the pool that each reel shows.
using SlotReels = std::array<int, 3>;

struct SlotPull {
  PropList prizes;  ///< One for each spin.
  SlotReels lastSpin{};
};

/// A pair pays its prize five times and three of a kind twenty-five times; otherwise the first reel pays.
Prop SlotPrize(const PropList& pool, const SlotReels& reels);
/// Takes the price and grants the prizes.
Outcome<SlotPull> SendSMStart(Player& player, Draws spins);

}  // namespace veyloran::economy
