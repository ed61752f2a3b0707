#pragma once

#include <span>

#include "battle/rules/battle_state.h"

// How effect records come and go. A record's attribute change comes and goes with each of its stacks.
namespace veyloran::battle {

/// Adds the records to each target, or stacks them on the same effect that it already holds.
void BeneficAdd0(BattleState& battle, const Targets& targets, std::span<const Boon> records);

/// The same, but each record reaches each target only with its own flat chance.
void BeneficAdd0_1(BattleState& battle, const Targets& targets, std::span<const Boon> records);

/// Offers the records to each target: one roll decides all those that it is not immune to.
void NegativeAdd0(BattleState& battle, Seat giver, const Targets& targets, std::span<const Negative> records,
                  float chance);

/// Puts a record on a fighter as it is, before the first round: no merging and no attribute change.
void Bestow(Fighter& fighter, const Benefic& record, int endRound = kForever);

/// The positions of the fighter's records that do what `like` does, and come from its giver if it names one.
std::vector<int> SearchBene(const Fighter& fighter, const Boon& like);

/// Whether the fighter suffers that damage over time, at the start or the end of the round, from anyone.
bool SearchNOBene(const Fighter& fighter, Wound kind);

/// Removes the stacks of one record that end with this round; returns whether the record is gone.
bool BeneficClear0(BattleState& battle, Seat owner, int position);
bool NoBeneAttClear0(BattleState& battle, Seat owner, int position);

/// Removes one record whole.
void BeneficClear1(BattleState& battle, Seat owner, int position);
void NoBeneAttClear2(BattleState& battle, Seat owner, int position);

inline constexpr int kDispelAll = 0;

/// With a flat `chance`, each target loses its `count` newest dispellable negative records.
void NegativeDispel(BattleState& battle, const Targets& targets, float chance, int count);

/// Each target that fails to resist loses `count` benefic records, then special states, then its shield.
void BeneficDispel(BattleState& battle, Seat dispeller, const Targets& targets, float chance, int count);

/// What a fighter's controls leave of its turn; the later ones override the earlier.
enum class Restraint { None, Silenced, Charmed, Helpless };

/// Rolls the fighter's charms and shows the control that prevails.
Restraint RounStartState(BattleState& battle, Seat seat);

}  // namespace veyloran::battle
