/*
 * Runs the battle rules in two ways through one path. Fight draws outcomes at random and records
 * them; Replay feeds the recorded ones back and collects the steps to show. As both go through
 * Run, a change to the rules can make older records disagree, which Replay reports instead of
 * hiding.
 */
#include "battle/fight.h"

#include "battle/rules/rounds.h"
#include "battle/rules/start_bonuses.h"

namespace veyloran::battle {
namespace {

BattleTotals Run(const BattleSetup& setup, LineUp lineUp, OutcomeSource& outcomes, std::vector<Step>* steps) {
  BattleState battle(setup, outcomes, steps);
  LineUpType(battle, setup, lineUp);
  // Closes the start bonuses off as a step of their own before the first round.
  battle.CloseStep(StepKind::Opening);
  return StartGame(battle);
}

}  // namespace

BattleRecord Fight(const BattleSetup& setup, LineUp lineUp, Random& random) {
  BattleRecord record{.setup = setup, .outcomes = {}, .totals = {}, .foughtAt = {}};
  // The source writes into record.outcomes while the battle runs, so the record has to exist
  // first. The null below means that no steps are collected.
  OutcomeSource outcomes(random, record.outcomes);
  record.totals = Run(setup, lineUp, outcomes, nullptr);
  return record;
}

Replayed Replay(const BattleRecord& record, LineUp lineUp) {
  Replayed replayed;
  OutcomeSource outcomes(record.outcomes);
  const BattleTotals totals = Run(record.setup, lineUp, outcomes, &replayed.steps);
  // The order matters: once an outcome has disagreed, round counts and totals say nothing more.
  // The totals are compared exactly, which works because the same rules on the same outcomes
  // repeat the same arithmetic.
  if (outcomes.disagrees()) {
    replayed.disagreement = outcomes.disagreement();
  } else if (outcomes.closedRounds() != record.outcomes.order.rounds()) {
    replayed.disagreement = "the record goes on after the end";
  } else if (totals != record.totals) {
    replayed.disagreement = "the record has another result";
  }
  return replayed;
}

Formation OwnFormation(const BattleSetup& setup) {
  Formation formation;
  for (Seat seat : SeatsOf(Side::Own)) formation.heroes[seat.slot] = setup.fighters[seat].hero;
  // Without a spirit the formation keeps its default instead of receiving the marker -1.
  if (const int spirit = setup.OECSInfor[Side::Own].spirit; spirit != kNoSpirit) formation.spirit = spirit;
  return formation;
}

}  // namespace veyloran::battle
