#pragma once

#include <optional>
#include <vector>

#include "minigame/rules/measures.h"
#include "platform/base/random.h"
#include "platform/scene/contacts.h"

namespace veyloran::minigame {

enum class ObjectKind {
  Enemy = 1,  ///< the boss's body too
  AdvanceZone = 3,
  RetreatZone = 4,
  BossGate = 5,
  BossShot = 6,
  LyingGem = 7,
  FlyingGem = -7,
  BossExit = 8,
};

/// Anything on the field that the player or a shot can touch.
struct SaveInfor : ContactBody {
  SaveInfor(Contacts& contacts, ObjectKind kind, Vec2 at, float radius)
      : ContactBody(contacts, ContactShape::Circle(at, radius)), PropNum(kind) {}

  float radius() const { return shape().reach.x; }

  ObjectKind PropNum;
  bool armed = true;  ///< a boss shot touches nobody while it is only a warning
};

/// A hit that is being shown on its target. Its damage lands when the effect ends.
struct HitEffectT {
  static constexpr Tick kLength = Steps(0.15F);

  float Hurt;  ///< the damage
  Tick age = 0;
};

/// What weapons hit: an enemy or the boss.
struct Foe : SaveInfor {
  Foe(Contacts& contacts, Vec2 at, float size, float health)
      : SaveInfor(contacts, ObjectKind::Enemy, at, size), Blood(health), MaxBlood(health) {}

  /// One step towards `goal`, facing the way it goes.
  void Walk(Vec2 goal, float speed);

  float Blood;  ///< health
  float MaxBlood;
  bool isBoss = false;
  bool facesLeft = false;
  std::vector<HitEffectT> hits;  ///< oldest first
};

/// An enemy that walks at the player.
struct EnemyMove : Foe {
  static constexpr float kRadius = 0.36F;
  static constexpr float kEliteScale = 1.1F;
  static constexpr int kLooks = 8;

  EnemyMove(Contacts& contacts, Vec2 at, float health, bool isElite)
      : Foe(contacts, at, isElite ? kRadius * kEliteScale : kRadius, health), elite(isElite) {}

  void Step(Vec2 player, Tick now);

  bool elite;
  int look = 0;
  float Speed = 0;
  std::optional<Vec2> StrikeOff;  ///< where it is being flung to
  Tick NeedT = 0;                 ///< frozen until then
};

/// An experience gem.
struct EXMove : SaveInfor {
  static constexpr float kRadius = 0.15F;
  static constexpr Tick kLifetime = Steps(35);

  EXMove(Contacts& contacts, Vec2 at, Tick now)
      : SaveInfor(contacts, ObjectKind::LyingGem, at, kRadius), NeedD(now + kLifetime) {}

  bool flying() const { return PropNum == ObjectKind::FlyingGem; }

  float Hurt = 0;  ///< the experience it is worth
  float Speed = 0;
  Tick NeedD;  ///< it vanishes then, unless it is flying
  bool elite = false;
  bool collected = false;
};

/// A point less than `reach` hundredths from the origin on each axis: x, y, then their signs.
Vec2 RandomOffset(Random& random, int reachX, int reachY);
/// -1 or 1.
inline float RandomSign(Random& random) { return random.Next(2) == 0 ? -1.F : 1.F; }

}  // namespace veyloran::minigame
