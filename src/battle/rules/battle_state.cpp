/*
 * Sets up the fighters from a battle's setup, lists those of a side, and packs what the rules have
 * shown into steps. Cues gather in the state until `CloseStep` takes them, adds the vitals of all
 * seats and appends the result to the sink. Without a sink none of this packing takes place.
 */
#include "battle/rules/battle_state.h"

#include <cmath>
#include <utility>

namespace veyloran::battle {
namespace {

bool IsFinite(const Step& step) {
  const auto finiteCue = [](const auto& cue) {
    if constexpr (requires { cue.value; }) return std::isfinite(cue.value);
    return true;
  };
  return std::ranges::all_of(step.cues, [&](const Cue& cue) { return std::visit(finiteCue, cue); }) &&
         std::ranges::all_of(step.after.values,
                             [](const Vitals& vitals) { return std::isfinite(vitals.hp + vitals.maxHp); });
}

}  // namespace

BattleState::BattleState(const BattleSetup& setup, OutcomeSource& source, std::vector<Step>* sink)
    : outcomes(source), steps(sink) {
  for (Seat seat : kSeats) {
    const FighterSetup& given = setup.fighters[seat];
    if (!given.hero) continue;
    Fighter& fighter = fighters[seat];
    fighter.hero = given.hero;
    fighter.base = given.base;
    fighter.stats = given.current;
    fighter.hp = given.hp;
  }
}

Targets BattleState::Living(Side side) const {
  Targets living;
  for (Seat seat : SeatsOf(side)) {
    if (fighters[seat].alive()) living.push_back(seat);
  }
  return living;
}

Targets BattleState::Occupied(Side side) const {
  Targets occupied;
  for (Seat seat : SeatsOf(side)) {
    if (fighters[seat].hero) occupied.push_back(seat);
  }
  return occupied;
}

void BattleState::CloseStep(StepKind kind) {
  if (!steps) return;
  // Deaths and revivals inherit the cause of the step before them, so in a run of turn, deaths and
  // revivals all three have the turn as their cause. As the very first step they are their own
  // cause.
  const bool follows = kind == StepKind::Deaths || kind == StepKind::Revivals;
  Step step{.kind = kind,
            .cause = follows && !steps->empty() ? steps->back().cause : kind,
            .round = RoundNum,
            .turn = kind == StepKind::Turn ? turn : Turn{},
            .cues = std::exchange(cues, {}),
            .after = {}};
  for (Seat seat : kSeats) {
    const Fighter& fighter = fighters[seat];
    step.after[seat] = {fighter.hp, fighter.stats[Stat::MaxHp], fighter.energy};
  }
  // A mark appears a moment later than its cause, and only on those who have survived the step.
  std::erase_if(step.cues, [this](const Cue& cue) {
    const auto* mark = std::get_if<AttributeMark>(&cue);
    return mark && !fighters[mark->on].alive();
  });
  // This has to come before the check below, so that a step with an infinite or NaN number is not
  // stored.
  if (!IsFinite(step)) outcomes.Disagree("a number has overflowed");
  if (!outcomes.disagrees()) steps->push_back(std::move(step));
}

}  // namespace veyloran::battle
