#include "playback/pacing.h"

namespace veyloran::playback {

using battle::Step;
using enum battle::StepKind;

namespace {

constexpr double kBetweenTurns = 1.5;
constexpr double kLostTurn = 1.5;
constexpr double kMarkedTurn = 1.6;
constexpr double kAboutRoundChange = 2;

bool Is(const Step* step, battle::StepKind kind) { return step != nullptr && step->kind == kind; }

/// After a turn and the deaths and revivals that it brought.
double AmongTurns(const Step& step, const Step* next) {
  if (Is(next, Deaths)) return 0;
  if (Is(next, Revivals)) return 3;
  if (step.kind == Turn && step.turn.kind == battle::TurnKind::Lost) return 0;
  const double aftermath = step.kind == Deaths ? 3 : step.kind == Revivals ? 2 : 0;
  return aftermath + (Is(next, Turn) ? kBetweenTurns : 0);
}

}  // namespace

double SkillWaith(const battle::Turn& turn) {
  switch (turn.kind) {
    case battle::TurnKind::Lost:
      return kLostTurn;
    case battle::TurnKind::Charmed:
    case battle::TurnKind::Silenced:
      return kMarkedTurn;
    case battle::TurnKind::Pursuit:
    case battle::TurnKind::Counter:
      return turn.performs ? kMarkedTurn : 0;
    case battle::TurnKind::Own:
      break;
  }
  return 0;
}

double WaithNextRoundR(const Step& step, const Step* next) {
  if (step.kind == RoundStart || step.kind == RoundEnd) return kAboutRoundChange;
  if (step.cause == Turn) return AmongTurns(step, next);
  if (step.kind == Opening) return 0;
  if (step.cause == RoundEnd) return step.kind == Deaths ? 2 : 3;
  return step.kind == Deaths ? 1.5 : 2;
}

bool YieldsToSkip(const Step& step) { return step.cause == Turn || step.kind == RoundStart; }

bool EndsRound(const Step& step, const Step* next) {
  return step.cause == RoundEnd && !Is(next, Deaths) && !Is(next, Revivals);
}

}  // namespace veyloran::playback
