#pragma once

#include "battle/rules/battle_state.h"

// Every change of HP that is not a blow, and every change of energy.
namespace veyloran::battle {

/// A skill heal of `factor` times the healer's attack, with a crit roll for each target.
/// With `overflow`, what exceeds a target's missing HP becomes that shield.
void TreatAsync(BattleState& battle, Seat healer, const Targets& targets, float factor,
                std::optional<Shield> overflow = std::nullopt);

/// Heals `target` by `share` of the giver's `base`, or damages it when `share` is negative.
/// Returns the change of its HP.
double AddBlood0(BattleState& battle, Seat target, Seat giver, float share, Stat base,
                 NumberType damageLook = NumberType::Damage);

/// Thorns: damage as `AddBlood0` deals it, from which the giver steals life.
void AddBlood1(BattleState& battle, Seat target, Seat giver, float share, Stat base);

/// A record's amount as a fraction, times its stacks.
float BloodAttri0(const Effect& record);
/// The heal of a benefic record.
void BloodPlus(BattleState& battle, const Effect& record, const Targets& targets);
/// The damage of a negative record to its owner.
void BloodReduce(BattleState& battle, const Effect& record, Seat owner);

/// Lifesteal: `stolen` HP, raised by the fighter's healing bonus.
void HurtHandle2(BattleState& battle, Seat seat, double stolen);

/// Energy stays within 0 and `kFullEnergy`.
void EnergyAdd(Fighter& fighter, int change);
/// The ultimate empties the energy; any other action adds to it.
void EnergyAdd1(Fighter& fighter, Action action);
/// A change of energy that happens with `chance`.
void EnergyAdd3(BattleState& battle, Seat seat, int change, float chance);

}  // namespace veyloran::battle
