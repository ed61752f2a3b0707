/*
 * Keeps the lists of good and bad records on a fighter in step with its attributes. A new record
 * passes through `Merge`, which says how many stacks came into force, and `NoBAttriAC` applies the
 * attribute change for that number; expiry and removal call the same function with a negative
 * number to take it back. The stacks in force are the entries of `ends`, so a record whose `ends`
 * runs empty on expiry is erased at once. Dispels walk the lists from the end, where the newest
 * records are.
 */
#include "battle/rules/effects.h"

#include <limits>

#include "battle/rules/attributes.h"
#include "battle/rules/protection.h"
#include "battle/rules/rolls.h"

namespace veyloran::battle {
namespace {

bool SameSource(const Effect& a, const Effect& b) {
  return a.base == b.base && a.dispellable == b.dispellable && a.giver == b.giver;
}

bool SameDeed(const Boon& a, const Boon& b) {
  return a.trigger == b.trigger && a.deed == b.deed && a.kind == b.kind;
}

// The amount counts here, so raises of 10 and of 20 percent from one giver are held as two
// records, while an equal one is stacked or refused by `Merge`.
bool SameEffect(const Boon& a, const Boon& b) {
  return SameDeed(a, b) && a.effect.amount == b.effect.amount && SameSource(a.effect, b.effect);
}

/// Unlike benefic records, negative ones of different strength are the same effect.
bool SameEffect(const Negative& a, const Negative& b) {
  return a.harm == b.harm && a.kind == b.kind && SameSource(a.effect, b.effect);
}

/// Applies the attribute change of `stacks` stacks; a negative count takes it back.
void NoBAttriAC(BattleState& battle, Seat owner, const Boon& record, int stacks) {
  const float amount = record.effect.amount * static_cast<float>(stacks);
  if (record.deed == Deed::Raise) Attri_0(battle, owner, {static_cast<Stat>(record.kind), amount});
  // A heal over time also raises attack by its own percentage while it lasts.
  const bool eachRound = record.trigger == Trigger::RoundStart || record.trigger == Trigger::RoundEnd;
  if (eachRound && record.deed == Deed::Heal) Attri_0(battle, owner, {Stat::Attack, amount});
}

void NoBAttriAC(BattleState& battle, Seat owner, const Negative& record, int stacks) {
  if (record.harm != Harm::Attribute) return;
  Attri_0(battle, owner,
          {static_cast<Stat>(record.kind), -record.effect.amount * static_cast<float>(stacks)});
}

/// Stores `record` or stacks it; returns the number of stacks that came into force.
template <class Stored, class Record>
int Merge(const BattleState& battle, std::vector<Held<Stored>>& list, const Record& record) {
  const int brought = record.effect.stacks;
  auto held = std::ranges::find_if(list, [&](const Record& stored) { return SameEffect(stored, record); });
  if (held == list.end()) {
    constexpr int kUsualRecords = 6;
    if (list.empty()) list.reserve(kUsualRecords);
    held = list.insert(list.end(), Held<Stored>{Stored{record}});
  } else if (Effect& stored = held->effect; stored.stacks < stored.maxStacks) {
    stored.stacks = std::min(stored.stacks + brought, stored.maxStacks);
  } else {
    // A record at its limit refuses the newcomer, and the ends of the held stacks are not
    // extended. With `maxStacks` 0 a repeat ends here too, since one held stack is not below 0.
    return 0;
  }
  // Stacks expire one by one: brought in round 2 and round 3 for 2 rounds each, they end with
  // rounds 4 and 5, and the first to go takes back its own share of the change.
  const auto end = static_cast<std::int8_t>(battle.EndRound(record.effect.rounds));
  for (int stack = 0; stack < brought; ++stack) held->ends.push_back(end);
  return brought;
}

template <class Record>
void Remove(BattleState& battle, Seat owner, std::vector<Held<Record>>& list, int position) {
  NoBAttriAC(battle, owner, list[position], -list[position].ends.size());
  list.erase(list.begin() + position);
}

template <class Record>
bool Expire(BattleState& battle, Seat owner, std::vector<Held<Record>>& list, int position) {
  Held<Record>& held = list[position];
  const int before = held.ends.size();
  for (int i = before - 1; i >= 0; --i) {
    // `kForever` is -1 and would pass the comparison with the round number, so it is ruled out
    // first.
    if (held.ends[i] != kForever && held.ends[i] <= battle.RoundNum) held.ends.take(i);
  }
  const int left = held.ends.size();
  if (left == before) return false;
  // `left - before` is negative: when 2 of 3 stacks expire it is -2, which takes back two stacks'
  // worth of the change. `held` refers into the list, so this comes before the erase.
  NoBAttriAC(battle, owner, held, left - before);
  held.effect.stacks = left;
  if (left == 0) list.erase(list.begin() + position);
  return left == 0;
}

/// Removes up to `count` dispellable records, newest first; returns how many more could have gone.
template <class Record>
int Dispel(BattleState& battle, Seat owner, std::vector<Held<Record>>& list, int count) {
  // `kDispelAll` becomes a number that the list cannot exhaust, so something is left over and
  // `BeneficDispel` goes on to the special states and the shield.
  int left = count == kDispelAll ? std::numeric_limits<int>::max() : count;
  for (int i = std::ssize(list) - 1; i >= 0 && left > 0; --i) {
    if (!list[i].effect.dispellable) continue;
    Remove(battle, owner, list, i);
    --left;
  }
  return left;
}

bool IsImmune(const Fighter& fighter, const Negative& record) {
  return fighter.special(SpecialState::NegativeImmune).value == 1 ||
         (record.harm == Harm::Control && fighter.special(SpecialState::ControlImmune).value == 1);
}

bool IsWound(const Negative& record) {
  return record.harm == Harm::RoundStartDamage || record.harm == Harm::RoundEndDamage;
}

void NegativeAdd1(BattleState& battle, Seat target, const Negative& record) {
  const int stacks = Merge(battle, battle[target].negatives, record);
  if (stacks == 0) return;
  if (record.harm == Harm::Control) battle.ShowIcon(ControlIcon{target, static_cast<Control>(record.kind)});
  if (IsWound(record)) battle.ShowIcon(WoundIcon{target, static_cast<Wound>(record.kind)});
  NoBAttriAC(battle, target, record, stacks);
}

/// What one control record does to this turn.
Restraint RounSS0(BattleState& battle, const Negative& record) {
  switch (static_cast<Control>(record.kind)) {
    case Control::Silence:
      return Restraint::Silenced;
    case Control::Charm:
      return NegativeHit2(battle, record.effect.chance) ? Restraint::Charmed : Restraint::None;
    default:
      return Restraint::Helpless;
  }
}

}  // namespace

void BeneficAdd0(BattleState& battle, const Targets& targets, std::span<const Boon> records) {
  for (Seat target : targets) {
    for (const Boon& record : records) {
      if (const int stacks = Merge(battle, battle[target].benefics, record))
        NoBAttriAC(battle, target, record, stacks);
    }
  }
}

void BeneficAdd0_1(BattleState& battle, const Targets& targets, std::span<const Boon> records) {
  for (const Boon& record : records) {
    for (Seat target : targets) {
      if (NegativeHit2(battle, record.effect.chance)) BeneficAdd0(battle, {target}, {&record, 1});
    }
  }
}

void NegativeAdd0(BattleState& battle, Seat giver, const Targets& targets, std::span<const Negative> records,
                  float chance) {
  for (Seat target : targets) {
    const auto immune = [&](const Negative& record) { return IsImmune(battle[target], record); };
    // A target immune to the whole offer costs no roll, since `||` stops there. One immune to
    // control alone still rolls for a silence offered together with an attack loss, and then
    // receives just the attack loss.
    if (std::ranges::all_of(records, immune) || !NegativeHit0(battle, giver, target, chance)) continue;
    for (const Negative& record : records) {
      if (!immune(record)) NegativeAdd1(battle, target, record);
    }
  }
}

void Bestow(Fighter& fighter, const Benefic& record, int endRound) {
  fighter.benefics.push_back({record, {static_cast<std::int8_t>(endRound)}});
}

std::vector<int> SearchBene(const Fighter& fighter, const Boon& like) {
  std::vector<int> positions;
  // Positions come in rising order and hold until the list changes, so a caller that removes
  // several has to begin with the last.
  for (int i = 0; i < std::ssize(fighter.benefics); ++i) {
    const Boon& held = fighter.benefics[i];
    if (SameDeed(held, like) && (!like.effect.giver || held.effect.giver == like.effect.giver))
      positions.push_back(i);
  }
  return positions;
}

bool SearchNOBene(const Fighter& fighter, Wound kind) {
  return std::ranges::any_of(fighter.negatives, [kind](const Negative& record) {
    return IsWound(record) && record.kind == static_cast<int>(kind);
  });
}

// After a result of true the position names the record that followed, or none, so a loop must not
// read it as the old one.
bool BeneficClear0(BattleState& battle, Seat owner, int position) {
  return Expire(battle, owner, battle[owner].benefics, position);
}

bool NoBeneAttClear0(BattleState& battle, Seat owner, int position) {
  return Expire(battle, owner, battle[owner].negatives, position);
}

void BeneficClear1(BattleState& battle, Seat owner, int position) {
  Remove(battle, owner, battle[owner].benefics, position);
}

void NoBeneAttClear2(BattleState& battle, Seat owner, int position) {
  Remove(battle, owner, battle[owner].negatives, position);
}

void NegativeDispel(BattleState& battle, const Targets& targets, float chance, int count) {
  for (Seat target : targets) {
    if (NegativeHit2(battle, chance)) Dispel(battle, target, battle[target].negatives, count);
  }
}

void BeneficDispel(BattleState& battle, Seat dispeller, const Targets& targets, float chance, int count) {
  for (Seat target : targets) {
    if (!NegativeHit0(battle, dispeller, target, chance)) continue;
    Fighter& fighter = battle[target];
    int left = Dispel(battle, target, fighter.benefics, count);
    // What the records did not use up goes to the special states in the order of the enum, passing
    // over unset and guarded ones. With a count of 3, one record and one such state gone leave 1,
    // which is enough for the shield.
    for (int kind = 0; kind < SpecialNum && left > 0; ++kind) {
      if (fighter.specials[kind].guard != 0 || fighter.specials[kind].end == 0) continue;
      SpecialClear(battle, target, static_cast<SpecialState>(kind));
      --left;
    }
    if (left > 0) ShieldClear(fighter);
  }
}

Restraint RounStartState(BattleState& battle, Seat seat) {
  const auto& negatives = battle[seat].negatives;
  Restraint strongest = Restraint::None;
  Control shown = Control::Charm;
  for (auto record = negatives.rbegin(); record != negatives.rend(); ++record) {
    if (record->harm != Harm::Control) continue;
    // The walk runs from newest to oldest, and `>=` lets the older of two equally strong controls
    // provide the icon. It does not stop at a helpless one, so the charms are rolled in any case.
    if (const Restraint restraint = RounSS0(battle, *record); restraint >= strongest) {
      strongest = restraint;
      shown = static_cast<Control>(record->kind);
    }
  }
  if (strongest != Restraint::None) battle.ShowIcon(ControlIcon{seat, shown});
  return strongest;
}

}  // namespace veyloran::battle
