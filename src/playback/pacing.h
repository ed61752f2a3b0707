#pragma once

#include "battle/steps.h"

// The waits of a playback, in seconds of game time.
namespace veyloran::playback {

/// Before the first turn.
constexpr double OpeningWait(bool withSpirit) { return withSpirit ? 3 : 2; }
/// Between the start of a turn and its actor's first move.
double SkillWaith(const battle::Turn& turn);
/// After the cues of `step`; `next` is null after the last step.
double WaithNextRoundR(const battle::Step& step, const battle::Step* next);
/// Whether a new round is counted once that wait is over.
bool EndsRound(const battle::Step& step, const battle::Step* next);
/// Whether a skip that is pending takes the place of `step`. The events of a round's end, and the deaths and
/// revivals that no turn has brought, are still shown.
bool YieldsToSkip(const battle::Step& step);

inline constexpr double kResultAfterSkip = 1.5;
inline constexpr double kResultAfterEndKey = 2;

/// No account gets more, so a higher stored speed is a damaged setting.
inline constexpr int kTopSpeed = 3;
/// Seconds of game time a real second.
constexpr float TimeScaleOf(int speed) { return static_cast<float>(speed) + 0.5F; }

}  // namespace veyloran::playback
