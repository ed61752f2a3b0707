#pragma once

#include <cstdint>
#include <limits>

#include "platform/scene/geometry.h"

namespace veyloran::minigame {

/// Screen units in a field unit. Everything on the field is placed and measured in field units.
inline constexpr float kFieldUnit = 72;
/// How far the world can be moved under the player, in screen units.
inline constexpr Vec2 kWorldReach{1050, 830};
/// Ranges and random distances are kept in hundredths of a field unit.
inline constexpr float kHundredths = 100;

inline constexpr int kStepsASecond = 60;
inline constexpr float kStepSeconds = 1.F / kStepsASecond;

/// An instant or a span, in steps.
using Tick = std::int64_t;
inline constexpr Tick kNever = std::numeric_limits<Tick>::max();

/// The steps until `seconds` have passed.
constexpr Tick Steps(float seconds) {
  constexpr float kRoundingError = 0.01F;
  return static_cast<Tick>(seconds * kStepsASecond + 1 - kRoundingError);
}

/// `from` after one step towards `to` at `speed` field units a second; exactly `to` once it gets there.
inline Vec2 StepTowards(Vec2 from, Vec2 to, float speed) {
  const float distance = Length(to - from);
  const float stride = speed * kStepSeconds;
  return distance <= stride ? to : from + (to - from) * (stride / distance);
}

/// The direction from `to` back to `from`, in degrees; 0 when they are one point.
inline float angle_360(Vec2 from, Vec2 to) { return from == to ? 0 : AngleOf(from - to); }

/// The point `distance` from `start`, against `angle`: with `angle_360(from, to)`, the way from `from` to
/// `to`.
inline Vec2 GetEndPointByTrigonometric(float angle, Vec2 start, float distance) {
  return start - Direction(angle) * distance;
}

}  // namespace veyloran::minigame
