/*
 * Checks how long playback waits at a step and where a round ends, both worked out from the step
 * and the one after it.
 */
#include "playback/pacing.h"

#include <gtest/gtest.h>

namespace veyloran::playback {
namespace {

using battle::Step;
using battle::StepKind;
using enum StepKind;

Step StepOf(StepKind kind, StepKind cause, battle::TurnKind turn = battle::TurnKind::Own) {
  Step step;
  step.kind = kind;
  step.cause = cause;
  step.turn.kind = turn;
  return step;
}

TEST(PlaybackPacing, DeathsAndRevivalsWaitByWhatBroughtThem) {
  struct Beat {
    Step step;
    double wait;
    bool newRound = false;
  };
  // The follower decides as much as the step: an own Turn waits 1.5 before another turn, 0 before
  // Deaths and 3 before Revivals. The order of the list is therefore part of the test.
  const std::vector<Beat> battle{
      {StepOf(Turn, Turn), 1.5},
      {StepOf(Turn, Turn, battle::TurnKind::Lost), 0},
      {StepOf(Turn, Turn), 0},
      {StepOf(Deaths, Turn), 0},
      {StepOf(Deaths, Turn), 3},
      {StepOf(Revivals, Turn), 2 + 1.5},
      {StepOf(Turn, Turn), 3},
      {StepOf(Revivals, Turn), 2},
      {StepOf(RoundEnd, RoundEnd), 2},
      {StepOf(Deaths, RoundEnd), 2},
      {StepOf(Revivals, RoundEnd), 3, true},
      {StepOf(RoundStart, RoundStart), 2},
      {StepOf(Deaths, RoundStart), 1.5},
      {StepOf(Revivals, RoundStart), 2},
      {StepOf(Turn, Turn), 0},
      {StepOf(Deaths, Turn), 3},
      {StepOf(RoundEnd, RoundEnd), 2, true},
  };
  for (size_t i = 0; i < battle.size(); ++i) {
    // The last step gets null, which must count as the end of the round.
    const Step* next = i + 1 < battle.size() ? &battle[i + 1].step : nullptr;
    EXPECT_EQ(WaithNextRoundR(battle[i].step, next), battle[i].wait) << "step " << i;
    EXPECT_EQ(EndsRound(battle[i].step, next), battle[i].newRound) << "step " << i;
  }
}

}  // namespace
}  // namespace veyloran::playback
