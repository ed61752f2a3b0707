#pragma once

#include "battle/rules/battle_state.h"

namespace veyloran::battle {

/// A free turn: the fighter picks its action, gains or spends energy and runs its own routine.
/// The texts under assets/texts/skills describe these routines to the player; keep the two in step.
void AllRoleSkin(BattleState& battle, Seat seat, bool fullEnergy);

}  // namespace veyloran::battle
