/*
 * Small steps of movement shared by enemies and bosses, and the random offsets used to scatter
 * things.
 */
#include "minigame/rules/field_objects.h"

namespace veyloran::minigame {
namespace {

constexpr float kFlingSpeed = 20;

}  // namespace

void Foe::Walk(Vec2 goal, float speed) {
  const Vec2 next = StepTowards(position(), goal, speed);
  // A step straight up or down leaves the facing as it was.
  if (next.x != position().x) facesLeft = next.x < position().x;
  MoveTo(next);
}

void EnemyMove::Step(Vec2 player, Tick now) {
  // Being flung comes before being frozen, so a frozen enemy can still be thrown back.
  if (StrikeOff) {
    MoveTo(StepTowards(position(), *StrikeOff, kFlingSpeed));
    if (position() == *StrikeOff) StrikeOff.reset();
  } else if (now >= NeedT) {
    Walk(player, Speed);
  }
}

Vec2 RandomOffset(Random& random, int reachX, int reachY) {
  // Braces fix the order of the draws, so the same seed gives the same points.
  const Vec2 distance{random.Next(reachX), random.Next(reachY)};
  const Vec2 signs{RandomSign(random), RandomSign(random)};
  return distance * signs / kHundredths;
}

}  // namespace veyloran::minigame
