#pragma once

#include "battle/rules/battle_state.h"

// The chance rolls. Each enters exactly one outcome in its stream, also when that outcome is certain.
namespace veyloran::battle {

/// The action of a turn: `preset`, or else the skill with a chance of `skillWeight` in 100 + `skillWeight`.
Action SkillLaunch(BattleState& battle, int skillWeight, std::optional<Action> preset);

/// Hit rate against dodge; dodge counts half when it is 50 or more behind.
bool IsHitPlayer(BattleState& battle, double hit, double dodge);

/// Crit rate against crit resistance.
bool IsCriPlayer(BattleState& battle, double crit, double resistance);

/// A flat crit rate in percent.
bool IsCriPlayer2(BattleState& battle, float crit);

/// A flat `chance` in percent, or `kCertain`.
bool NegativeHit2(BattleState& battle, float chance);

/// `chance` and the giver's effect hit against the target's effect resistance.
bool NegativeHit0(BattleState& battle, Seat giver, Seat target, float chance);

}  // namespace veyloran::battle
