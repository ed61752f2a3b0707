#pragma once

#include <list>

#include "minigame/rules/field_objects.h"

namespace veyloran::minigame {

struct Field;

/// The bosses in the order they come, by their attack.
enum class BossKind { Ring, Volleys, SingleShots };
inline constexpr int kBossKinds = 3;

/// A shot of a boss. Each shows itself as a harmless warning first.
///
/// An orb of the ring flies out from its boss again and again; a shot of a volley bursts where it was placed;
/// a single shot flies off in a curve.
struct BossShot : SaveInfor {
  struct Timing {
    float radius;
    Tick warning;
    Tick lifetime;  ///< of an orb: one flight
  };
  static const Timing& TimingOf(BossKind kind);

  BossShot(Contacts& contacts, BossKind bossKind, Vec2 from, Tick now);

  /// Where it is, from `origin`, at an age.
  Vec2 OffsetAt(Tick when) const;
  void Step();

  BossKind kind;
  Vec2 origin;
  Transform course;  ///< turns and mirrors its flight
  Tick age = 0;      ///< stands still during a pause
  Tick expires;      ///< on the running clock, so that the shots placed during a pause do not pile up
};

class Boss : public Foe {
 public:
  Boss(Field& field, BossKind bossKind, float health, std::uint64_t seed);

  /// Walks from one random point to the next, resting at each; its ring goes with it.
  void BossMove(Tick now);
  bool Rests(Tick now) const { return now < restsUntil_; }
  /// Places the volleys or single shots that are due.
  void Attack(Field& field, Random& random);

  const BossKind kind;
  std::list<BossShot> ring;

 private:
  /// A volley, all over the field.
  void BossArm1(Field& field, Random& random);
  /// A single shot, from the boss.
  void BossArm2(Field& field, Random& random);

  Random RandN;  ///< for its walk
  Vec2 EndPosi;  ///< where it is walking to
  Tick restsUntil_ = 0;
  Tick nextAttack_;
  int attacksLeft_ = 0;  ///< of the current series
};

}  // namespace veyloran::minigame
