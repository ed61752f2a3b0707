/*
 * Lets the records on fighters act at the turning points of a battle: the start and end of a
 * round, a landed blow, a death and a return to life. Blows, deaths and resurrections wait in
 * queues of `BattleState`, which the last three functions drain. A death record that revives puts
 * its owner into `SaveResur` and does not raise it itself, so `ResurEventS` has to follow
 * `DeathEventInf`. Counter-attacks are queued too, in `IsFixed1`. Lists are walked from the newest
 * record down, so that acting may append records or remove the current one.
 */
#include "battle/rules/events.h"

#include <limits>

#include "battle/rules/attack.h"
#include "battle/rules/attributes.h"
#include "battle/rules/effects.h"
#include "battle/rules/healing.h"
#include "battle/rules/protection.h"
#include "battle/rules/rolls.h"
#include "battle/rules/targeting.h"

namespace veyloran::battle {
namespace {

/// Calls `act(record, position)` for the owner's records of one trigger, newest first. `act` gets a copy,
/// since it may add records to the list or remove its own.
template <class Act>
void ForEachTriggered(BattleState& battle, Seat owner, Trigger trigger, Act act) {
  const auto& benefics = battle[owner].benefics;
  // A record added by `act` lands behind the current position and does not act in this pass, and a
  // removal moves just those already visited.
  for (int position = std::ssize(benefics) - 1; position >= 0; --position) {
    if (benefics[position].trigger == trigger) act(Benefic(benefics[position]), position);
  }
}

Targets Friends(BattleState& battle, Seat owner, const Boon& record,
                std::optional<Seat> attacker = std::nullopt) {
  return LaunchNum(battle, owner, true, record.reach, attacker, owner.side);
}

// An amount of 2.9 becomes 2. For `Cleanse` and `Strip` a result of 0 equals `kDispelAll`, so it
// removes whatever is dispellable.
int Count(const Boon& record) { return Truncated<int>(record.effect.amount); }

/// A change that can neither expire nor be dispelled needs no record.
bool IsPermanent(const Effect& effect) { return effect.rounds == kForever && !effect.dispellable; }

void RounStartHandle(BattleState& battle, Seat owner, const Benefic& record) {
  if (record.deed == Deed::Heal) {
    BloodPlus(battle, record.effect, Friends(battle, owner, record));
  } else if (record.deed == Deed::Bless) {
    const Boon& gift = record.boon;
    const Targets targets = Friends(battle, owner, record);
    if (!IsPermanent(gift.effect)) return BeneficAdd0(battle, targets, {&gift, 1});
    // A permanent gift goes straight into the attributes and adds up round after round: 5 percent
    // attack makes 15 percent of the base value after three rounds. It is read as a change of
    // `kind` whatever its deed, so `kind` has to be a `Stat`.
    for (Seat target : targets) Attri_0(battle, target, {static_cast<Stat>(gift.kind), gift.effect.amount});
  } else if (record.deed == Deed::Afflict) {
    const Negative& bane = record.bane;
    const Targets targets =
        LaunchNum(battle, owner, true, record.reach, std::nullopt, ContraryOE(owner.side));
    if (!IsPermanent(bane.effect))
      return NegativeAdd0(battle, owner, targets, {&bane, 1}, bane.effect.chance);
    for (Seat target : targets) {
      if (!NegativeHit0(battle, owner, target, bane.effect.chance)) continue;
      Attri_0(battle, target, {static_cast<Stat>(bane.kind), -bane.effect.amount});
    }
  }
}

void RounStartEvent(BattleState& battle, Seat owner) {
  ForEachTriggered(battle, owner, Trigger::RoundStart,
                   [&](const Benefic& record, int) { RounStartHandle(battle, owner, record); });
  const auto& negatives = battle[owner].negatives;
  for (int i = std::ssize(negatives) - 1; i >= 0; --i) {
    if (negatives[i].harm == Harm::RoundStartDamage) BloodReduce(battle, negatives[i].effect, owner);
  }
}

void RounEndEvent(BattleState& battle, Seat owner) {
  EndProtections(battle, owner, battle.RoundNum);
  const auto& benefics = battle[owner].benefics;
  for (int i = std::ssize(benefics) - 1; i >= 0; --i) {
    // Expiry comes before the action, so a record given during round 3 for 2 rounds acts at the
    // ends of rounds 3 and 4, but not of 5. If some stacks remain, `effect.stacks` already holds
    // the lower number when the effect is passed on.
    if (BeneficClear0(battle, owner, i)) continue;
    if (benefics[i].trigger == Trigger::RoundEnd && benefics[i].deed == Deed::Heal) {
      BloodPlus(battle, benefics[i].effect, Friends(battle, owner, benefics[i]));
    }
  }
  const auto& negatives = battle[owner].negatives;
  for (int i = std::ssize(negatives) - 1; i >= 0; --i) {
    if (NoBeneAttClear0(battle, owner, i)) continue;
    if (negatives[i].harm == Harm::RoundEndDamage) BloodReduce(battle, negatives[i].effect, owner);
  }
}

/// Runs `event` for those who stand and `takePart` when it begins, whatever an earlier one's event does to
/// them.
void VisitLiving(BattleState& battle, void (*event)(BattleState&, Seat), bool (*takePart)(const Fighter&)) {
  FixedList<Seat, kSeats.size()> visited;
  for (Seat seat : kSeats) {
    if (battle[seat].alive() && takePart(battle[seat])) visited.push_back(seat);
  }
  for (Seat seat : visited) event(battle, seat);
}

/// Queues a counter-attack, which takes the next free turn.
void IsCounterat(BattleState& battle, const Blow& blow, float chance) {
  // This comes first and rolls the target's charms even for a blow that cannot be countered.
  // Moving it below the next check would change which rolls are made.
  if (RounStartState(battle, blow.target) != Restraint::None) return;
  if (blow.provokes != Provokes::ReactionsAndCounter || !battle[blow.target].alive()) return;
  // The roll is made before the attacker is looked at, so a fallen attacker does not save it.
  if (NegativeHit2(battle, chance) && battle[blow.attacker].alive()) battle.IsFixed1.push_back(blow.attacker);
}

void BeAttackEHandle(BattleState& battle, const Blow& blow, const Benefic& record) {
  const Seat owner = blow.target, attacker = blow.attacker;
  const Effect& effect = record.effect;
  const bool hostile = attacker.side != owner.side;
  const bool attackerStands = battle[attacker].alive();
  switch (record.deed) {
    case Deed::Thorns:
      if (hostile && NegativeHit2(battle, effect.chance)) {
        // An amount of 30 goes in as -0.3, the minus sign making it a loss, and attack stands in
        // when the record names no `base`.
        AddBlood1(battle, attacker, owner, -effect.amount / 100, effect.base.value_or(Stat::Attack));
      }
      break;
    case Deed::Counter:
      if (hostile) IsCounterat(battle, blow, effect.chance);
      break;
    case Deed::Afflict:
      // The side reached is the attacker's, so a blow from the owner's own side brings the bane on
      // that side.
      NegativeAdd0(battle, owner, LaunchNum(battle, owner, true, record.reach, attacker, attacker.side),
                   {&record.bane, 1}, effect.chance);
      break;
    case Deed::Heal:
    case Deed::Shield:
      for (Seat target : Friends(battle, owner, record, attacker)) {
        // The chance is that of the attached record, rolled for each target, while a heal takes
        // its strength from the record itself and a shield from the attached one.
        if (!NegativeHit2(battle, record.boon.effect.chance)) continue;
        record.deed == Deed::Heal ? BloodPlus(battle, effect, {target})
                                  : ShieldAdd1(battle, target, record.boon.effect);
      }
      break;
    case Deed::Bless:
      BeneficAdd0(battle, Friends(battle, owner, record, attacker), {&record.boon, 1});
      break;
    case Deed::Cleanse:
      if (attackerStands) NegativeDispel(battle, {owner}, effect.chance, Count(record));
      break;
    case Deed::Strip:
      if (attackerStands && hostile) BeneficDispel(battle, owner, {attacker}, effect.chance, Count(record));
      break;
    case Deed::DrainEnergy:
      if (attackerStands && hostile) EnergyAdd3(battle, attacker, -Count(record), effect.chance);
      break;
    case Deed::GiveEnergy:
      if (attackerStands) EnergyAdd3(battle, owner, Count(record), effect.chance);
      break;
    default:
      break;
  }
}

/// Whom a record reaches when its owner falls or rises.
Targets LastTargets(BattleState& battle, Seat owner, std::optional<Seat> killer, const Boon& record) {
  switch (record.deed) {
    case Deed::Strike:
    case Deed::Afflict:
    case Deed::Strip:
    case Deed::DrainEnergy:
      return LaunchNum(battle, owner, false, record.reach, killer, ContraryOE(owner.side));
    case Deed::Heal:
    case Deed::HealAndBless:
    case Deed::Shield:
      return LaunchNum(battle, owner, false, record.reach, std::nullopt, owner.side);
    case Deed::Bless:
    case Deed::Cleanse:
    case Deed::GiveEnergy:
    case Deed::GiveSpecial:
      return Friends(battle, owner, record);
    default:
      return {};
  }
}

/// A record of death or resurrection acts; returns whether that has used it up.
bool DeathEHandle(BattleState& battle, Seat owner, std::optional<Seat> killer, const Benefic& record) {
  const Effect& effect = record.effect;
  const Seat giver = effect.giver.value_or(owner);
  if (record.deed == Deed::Revive) {
    if (battle[owner].alive()) return false;
    // The revival is merely queued, with the killer kept for the records that act on it; the HP
    // follow in `ResurEventS`. Returning true spends the record, so it revives once.
    battle.SaveResur.push_back({giver, owner, true, BloodAttri0(effect), killer});
    return true;
  }
  const Targets targets = LastTargets(battle, owner, killer, record);
  switch (record.deed) {
    case Deed::Strike:
      // An amount of 150 becomes a factor of 1.5. The blow provokes nothing, so it sets off no
      // reactions in those it hits, and the record stays in the list.
      BloodAsync(battle, giver, targets, {.factor = effect.amount / 100, .provokes = Provokes::Nothing});
      return false;
    case Deed::Afflict:
      NegativeAdd0(battle, owner, targets, {&record.bane, 1}, effect.chance);
      break;
    case Deed::Heal:
      BloodPlus(battle, effect, targets);
      break;
    case Deed::HealAndBless:
      BloodPlus(battle, effect, targets);
      [[fallthrough]];
    case Deed::Bless:
      BeneficAdd0(battle, targets, {&record.boon, 1});
      break;
    case Deed::Shield:
      for (Seat target : targets) ShieldAdd1(battle, target, record.boon.effect);
      break;
    case Deed::Cleanse:
      NegativeDispel(battle, targets, effect.chance, Count(record));
      break;
    case Deed::Strip:
      BeneficDispel(battle, owner, targets, effect.chance, Count(record));
      break;
    case Deed::DrainEnergy:
    case Deed::GiveEnergy:
      for (Seat target : targets) {
        EnergyAdd3(battle, target, record.deed == Deed::GiveEnergy ? Count(record) : -Count(record),
                   effect.chance);
      }
      break;
    case Deed::GiveSpecial:
      for (Seat target : targets) SpecialAdd0(battle, target, record.boon);
      break;
    default:
      break;
  }
  // Having had a target uses the record up, even when its roll failed; without one it waits for
  // another occasion.
  return !targets.empty();
}

void RunOneShots(BattleState& battle, Seat owner, std::optional<Seat> killer, Trigger trigger) {
  ForEachTriggered(battle, owner, trigger, [&](const Benefic& record, int position) {
    // `position` still fits, since whatever the record gave its owner was merged or appended
    // behind it.
    if (DeathEHandle(battle, owner, killer, record)) BeneficClear1(battle, owner, position);
  });
}

/// The fallen keep only what never expires, for a later resurrection.
void DeathEvent(BattleState& battle, Seat victim, Seat killer) {
  const Fighter& fighter = battle[victim];
  if (fighter.alive()) return;
  EndProtections(battle, victim, std::numeric_limits<int>::max());
  for (int i = std::ssize(fighter.negatives) - 1; i >= 0; --i) NoBeneAttClear2(battle, victim, i);
  // Death records act before the temporary ones are cleared below, so one with rounds left still
  // gets its turn. They act after the negative ones are gone, so the attribute changes of those
  // have been taken back.
  RunOneShots(battle, victim, killer, Trigger::Death);
  for (int i = std::ssize(fighter.benefics) - 1; i >= 0; --i) {
    if (fighter.benefics[i].ends[0] != kForever) BeneficClear1(battle, victim, i);
  }
  battle.Show(Death{victim});
}

/// Empties a queue; returns, last first, the entries whose fighter is still down.
template <class Queue, class Entry>
Queue TakeFallen(const BattleState& battle, Queue& queue, Seat Entry::*fighter) {
  Queue due;
  while (!queue.empty()) {
    // The queue is emptied before the caller acts on the result, so a death queued by these events
    // waits for the next call. Entries for fighters who stand again are dropped for good.
    const Entry entry = queue.take(queue.size() - 1);
    if (!battle[entry.*fighter].alive()) due.push_back(entry);
  }
  return due;
}

}  // namespace

void RounStartAllEvent(BattleState& battle) {
  VisitLiving(battle, RounStartEvent,
              [](const Fighter& fighter) { return !fighter.benefics.empty() || !fighter.negatives.empty(); });
}

void RounEndAllEvent(BattleState& battle) {
  // A shield or a special state may be due on a fighter who holds no record.
  VisitLiving(battle, RounEndEvent, [](const Fighter&) { return true; });
}

void BeAttackEventInf(BattleState& battle) {
  for (int i = battle.SaveBeAttack.size() - 1; i >= 0; --i) {
    // A blow queued by a reaction lands at or behind the place just freed, where this loop does
    // not return, so it waits for the next call.
    const Blow blow = battle.SaveBeAttack.take(i);
    if (!battle[blow.target].alive()) continue;
    ForEachTriggered(battle, blow.target, Trigger::Attacked,
                     [&](const Benefic& record, int) { BeAttackEHandle(battle, blow, record); });
  }
}

void DeathEventInf(BattleState& battle) {
  for (const Blow& blow : TakeFallen(battle, battle.SaveDeath, &Blow::target)) {
    DeathEvent(battle, blow.target, blow.attacker);
  }
}

void ResurEventS(BattleState& battle) {
  const auto due = TakeFallen(battle, battle.SaveResur, &Resurrection::revived);
  // Two passes are needed so that the revival records of all those due act before the queued HP
  // are given to anyone.
  for (const Resurrection& entry : due) {
    battle.Show(Revival{entry.revived});
    RunOneShots(battle, entry.revived, entry.killer, Trigger::Revival);
  }
  for (const Resurrection& entry : due) {
    if (entry.byShare) {
      AddBlood0(battle, entry.revived, entry.reviver, entry.amount, Stat::MaxHp);
    } else {
      TreatAsync(battle, entry.reviver, {entry.revived}, entry.amount);
    }
  }
  // A heal cut down to nothing leaves the fighter lying where it was.
  if (!battle.steps) return;
  std::erase_if(battle.cues, [&](const Cue& cue) {
    const auto* revival = std::get_if<Revival>(&cue);
    return revival && !battle[revival->on].alive();
  });
}

}  // namespace veyloran::battle
