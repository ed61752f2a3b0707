#pragma once

#include "battle/rules/battle_state.h"
#include "record/formation.h"

// What the fighters gain before the first round. Nothing here draws or records an outcome.
namespace veyloran::battle {

/// The player's side gets spirit, talents, suits and passives. The enemy gets the same in the arena and the
/// weekly duel, nothing as a boss or a fugitive, and otherwise only the passives.
void LineUpType(BattleState& battle, const BattleSetup& setup, LineUp lineUp);

/// The passives of a side's heroes, in slot order.
void StartReady(BattleState& battle, Side side);

}  // namespace veyloran::battle
