/*
 * Plays a battle round by round and sums it up. A round orders the living by speed, gives each a
 * turn and works off the queued deaths and resurrections between the turns. The order and the
 * position in it live in the battle state, so a turn can change what is still to come. The same
 * end test is asked after each stage, and closing a step marks where one stage of the battle ends.
 */
#include "battle/rules/rounds.h"

#include "battle/rules/attack.h"
#include "battle/rules/effects.h"
#include "battle/rules/events.h"
#include "battle/rules/healing.h"
#include "battle/rules/rolls.h"
#include "battle/rules/routines.h"
#include "battle/rules/targeting.h"

namespace veyloran::battle {
namespace {

bool AnyoneStands(const BattleState& battle, Side side) {
  return std::ranges::any_of(SeatsOf(side), [&](Seat seat) { return battle[seat].alive(); });
}

/// The end test.
bool AllRoleDeath(const BattleState& battle) {
  // A disagreement counts as an end too, so every loop that asks this test stops without a check
  // of its own.
  return battle.outcomes.disagrees() || !AnyoneStands(battle, Side::Own) ||
         !AnyoneStands(battle, Side::Enemy);
}

/// When nobody stands, damage decides, then damage and healing together; a tie is a defeat.
bool AllRoleD2(const BattleState& battle) {
  PerSide<double> hurt, healed;
  for (Seat seat : kSeats) {
    hurt[seat.side] += battle[seat].hurt;
    healed[seat.side] += battle[seat].healed;
  }
  if (hurt[Side::Own] != hurt[Side::Enemy]) return hurt[Side::Own] > hurt[Side::Enemy];
  // Damage is equal here, so healing alone decides: 500 + 80 beats 500 + 60.
  return hurt[Side::Own] + healed[Side::Own] > hurt[Side::Enemy] + healed[Side::Enemy];
}

/// The faster first; among equals the higher actor code.
void SpeedOrder(BattleState& battle) {
  const auto speed = [&](Seat seat) { return static_cast<float>(battle[seat].stats[Stat::Speed]); };
  auto& order = battle.SaveOrder2;
  order.clear();
  for (Seat seat : kSeats) {
    if (!battle[seat].alive()) continue;
    // The search stops at the first entry that isn't faster, so an equal goes in front of those
    // already placed. Speeds 100, 120, 100 in seat order act as second, third, first.
    int position = 0;
    while (position < order.size() && speed(order[position]) > speed(seat)) ++position;
    order.insert(position, seat);
  }
}

/// The attack of a charmed or silenced fighter.
void ForcedAttack(BattleState& battle, Seat actor, TurnKind kind, const TargetRule& rule) {
  battle.turn.kind = kind;
  BloodAsync(battle, actor, AllAttack(battle, rule), {});
  EnergyAdd(battle[actor], RoleEnergy);
  // The action is fixed and the result dropped; the call only enters the action outcome, here
  // after the blow, while a free turn enters it before its routine.
  SkillLaunch(battle, 0, Action::Normal);
}

/// A pursuit or counter-attack, which takes the turn of whoever acts next.
void FollowUp(BattleState& battle, Seat actor, TurnKind kind, Seat target) {
  battle.turn.kind = kind;
  // The caller has already taken the entry from its queue, so a fallen target still costs the
  // actor this turn, without a blow or an action outcome.
  if (!battle[target].alive()) return;
  battle.turn.performs = true;
  battle.turn.targets = {target};
  const bool pursuit = kind == TurnKind::Pursuit;
  // The current pursuit has left the queue already, so an empty queue means it was the last one.
  // Full energy is not acted on while more pursuits wait.
  if (pursuit && battle.IsFixed0.empty() && battle[actor].energy >= kFullEnergy) battle.SpeedSert(actor);
  BloodAsync(battle, actor, {target},
             {.provokes = pursuit ? Provokes::ReactionsAndCounter : Provokes::Reactions});
  SkillLaunch(battle, 0, Action::Normal);
}

void FreeTurn(BattleState& battle, Seat actor) {
  // Pursuits go before counter-attacks, and one turn takes just one entry; the rest wait for the
  // following turns.
  if (!battle.IsFixed0.empty()) return FollowUp(battle, actor, TurnKind::Pursuit, battle.IsFixed0.take(0));
  if (!battle.IsFixed1.empty()) return FollowUp(battle, actor, TurnKind::Counter, battle.IsFixed1.take(0));
  // Read before the routine changes the energy, so that the check below reacts to energy that
  // became full, not to energy that was full already.
  const bool fullEnergy = battle[actor].energy >= kFullEnergy;
  AllRoleSkin(battle, actor, fullEnergy);
  // Energy that fills up during a turn buys the ultimate at once.
  if (!fullEnergy && battle.IsFixed0.empty() && battle[actor].energy >= kFullEnergy) battle.SpeedSert(actor);
}

/// The turns of a round.
void RoundRole(BattleState& battle) {
  SpeedOrder(battle);
  // The size is read again on each pass, so a seat added behind the current position during a turn
  // still gets its turn in this round.
  for (battle.ROrder = 0; battle.ROrder < battle.SaveOrder2.size(); ++battle.ROrder) {
    const Seat actor = battle.SaveOrder2[battle.ROrder];
    // The order was made at the start of the round; a fighter may have fallen since.
    if (!battle[actor].alive()) continue;
    RoleSkinSwitch(battle, actor);
    RDLoop(battle);
    if (AllRoleDeath(battle)) return;
  }
}

void PlayRound(BattleState& battle) {
  if (battle.RoundNum > 1) {
    RounStartAllEvent(battle);
    battle.CloseStep(StepKind::RoundStart);
    RDLoop(battle);
  }
  if (AllRoleDeath(battle)) return;
  RoundRole(battle);
  // After a deciding turn the end events are skipped, but the step is still closed. A round that
  // is decided at its start returns earlier, without that step.
  if (!AllRoleDeath(battle)) RounEndAllEvent(battle);
  battle.CloseStep(StepKind::RoundEnd);
  RDLoop(battle);
}

BattleTotals OverGame(const BattleState& battle) {
  BattleTotals totals;
  // The enemy must be down in any case, so running out of rounds is no victory. Damage is compared
  // only when both sides are down.
  totals.victory =
      !AnyoneStands(battle, Side::Enemy) && (AnyoneStands(battle, Side::Own) || AllRoleD2(battle));
  for (Seat seat : kSeats) {
    totals.SaveAllHurt[seat] = battle[seat].hurt;
    totals.SaveAllTrea[seat] = battle[seat].healed;
    totals.SaveEndBlood[seat] = battle[seat].hp;
  }
  return totals;
}

}  // namespace

void RoleSkinSwitch(BattleState& battle, Seat actor) {
  battle.turn = {};
  battle.turn.actor = actor;
  // Lets the first selection of this turn, and no later one, fill in the turn's targets.
  battle.aimed = false;
  battle.segments = Action::Normal;
  const Restraint restraint = RounStartState(battle, actor);
  battle.outcomes.RoleOrderOne(actor);
  switch (restraint) {
    case Restraint::Helpless:
      battle.turn.kind = TurnKind::Lost;
      EnergyAdd(battle[actor], RoleEnergy);
      break;
    case Restraint::Charmed:
      ForcedAttack(battle, actor, TurnKind::Charmed, RandomEnemy3(actor, 1));
      break;
    case Restraint::Silenced:
      ForcedAttack(battle, actor, TurnKind::Silenced, AttriPosition(ContraryOE(actor.side), 1));
      break;
    case Restraint::None:
      FreeTurn(battle, actor);
      break;
  }
  // Cleared before the reactions run, which still belong to this turn's step.
  battle.segments.reset();
  BeAttackEventInf(battle);
  battle.CloseStep(StepKind::Turn);
}

void RDLoop(BattleState& battle) {
  // Handling one queue may fill the other, so both are tested again after each pass. The loop ends
  // only if the handlers take out what they work off.
  while (!battle.SaveDeath.empty() || !battle.SaveResur.empty()) {
    const bool deaths = !battle.SaveDeath.empty();
    deaths ? DeathEventInf(battle) : ResurEventS(battle);
    battle.CloseStep(deaths ? StepKind::Deaths : StepKind::Revivals);
  }
}

BattleTotals StartGame(BattleState& battle) {
  for (;; ++battle.RoundNum) {
    PlayRound(battle);
    // Comes before the end test, so that the last round is included as well.
    battle.outcomes.SendCollect1();
    if (AllRoleDeath(battle) || battle.RoundNum == MaxRound) return OverGame(battle);
  }
}

}  // namespace veyloran::battle
