#pragma once

// The blood castle: ten floors of hidden cells, uncovered for a daily allowance of reveals. The player is
// outside while `CastleCheckpoint` is 0, whatever the cells hold.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr int kCastleColumns = 7;
inline constexpr int kCastleDailyReveals = 150;
inline constexpr Prop kCastleResetPrice{props::kCrystal, 200};
inline constexpr Prop kCastleRevealPrice{props::kCrystal, 20};

/// Goes in from outside, or up the stairs, to a newly drawn floor. The top floor's stairs lead outside.
void SendCastleInto(Player& player);
/// Goes outside at once, for crystal.
Outcome<> SendCastleReset(Player& player);

/// Uncovers a hidden cell.
Outcome<> SendCastleClickF(Player& player, int cell);
/// Uncovers the hidden cells in order, as far as the reveals last. Gives which.
Outcome<std::vector<int>> SendCastleClickFAll(Player& player);
Outcome<> BuyCastleReveals(Player& player, int count);

/// Takes an uncovered treasure. Gives what was granted.
Outcome<PropList> SendCastleTreasure(Player& player, int cell);
/// Settles a fight with a cell's monster. Gives the reveals won as an item to show; the bag gets nothing.
PropList ReceiveCastleMonster(Player& player, int cell, const battle::BattleResult& result);

}  // namespace veyloran::pve
