#pragma once

#include "battle/rules/battle_state.h"

// Special states and shields.
namespace veyloran::battle {

/// Sets a special state.
void SpecialAdd1(BattleState& battle, Seat seat, SpecialState kind, Special state);
/// Sets the special state that a `Deed::Special` record names; any other record is ignored.
void SpecialAdd0(BattleState& battle, Seat seat, const Boon& record);
/// Clears a special state, unless it is guarded and its end round has not come.
void SpecialClear(BattleState& battle, Seat seat, SpecialState kind);

/// The action that a big move forces on the fighter's turns.
std::optional<Action> IsBigMove(const Fighter& fighter);

/// Whether the fighter shrugs off this damage. Asking uses up one hit of a ward.
bool IsInvinci(BattleState& battle, Seat seat);

/// Replaces the fighter's shield.
void ShieldAdd2(BattleState& battle, Seat seat, Shield shield);
/// The same with the shield that `record` describes: a share of one of its giver's attributes.
void ShieldAdd1(BattleState& battle, Seat seat, const Effect& record);
/// Removes the shield unless it is guarded.
void ShieldClear(Fighter& fighter);
/// Lets the shield absorb what it can and returns the rest of `damage`.
double ShieldReduce(BattleState& battle, Seat seat, double damage);

/// Clears the special states and the shield that end no later than `round`.
void EndProtections(BattleState& battle, Seat seat, int round);

}  // namespace veyloran::battle
