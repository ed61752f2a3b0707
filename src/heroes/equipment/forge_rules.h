#pragma once

// Improving, resetting and smelting equipment: in the bag, and all at once for what a hero wears.
#include "heroes/equipment/piece.h"
#include "hub/rules/player.h"

namespace veyloran::heroes {

/// The steps of the "x5" keys, and the most that a one-key press adds to a strengthen or refine level.
inline constexpr int kMostEnhancementSteps = 5;
inline constexpr const char* kNoPieceChosen = "请先选择装备";

struct Smelted {
  ByQuality<int> counts{};
  PropList yield;
};

// In the bag.

/// Takes up to `steps` steps, as far as the bag and the cap allow; refuses when it can take none.
Outcome<> EnhancePiece(Player& player, StorePosition at, Enhancement way, int steps);
/// Locks the piece, or unlocks it.
void ReceiveEQLock(Player& player, StorePosition at);
/// Makes resettable pieces plain; gives the refund.
Outcome<PropList> ReceiveEQReset(Player& player, const PiecePositions& pieces);
/// Smelts the pieces, which moves others in the store.
Outcome<Smelted> EQMelting(Player& player, const PiecePositions& pieces);

// On a hero.

/// Raises the worn pieces, the lowest first: by up to five levels, or by one star.
Outcome<> EQOneKeyEnhance(Player& player, HeroId hero, Enhancement way);
/// Makes the worn pieces plain, locked or not; gives the refund.
Outcome<PropList> EQOneKeyResetSend(Player& player, HeroId hero);

}  // namespace veyloran::heroes
