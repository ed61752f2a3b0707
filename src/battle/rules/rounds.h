#pragma once

#include "battle/rules/battle_state.h"

namespace veyloran::battle {

/// Plays the rounds of a battle whose start bonuses are in place, until a side is wiped out, the twelfth
/// round is over (a defeat) or a replayed record disagrees.
BattleTotals StartGame(BattleState& battle);

/// One fighter's turn with the reactions to it. Deaths and resurrections stay queued.
void RoleSkinSwitch(BattleState& battle, Seat actor);

/// Works off the queued deaths and resurrections, deaths first.
void RDLoop(BattleState& battle);

}  // namespace veyloran::battle
