/*
 * Moves the bosses and times their attacks. The ring boss gets its orbs once, in the constructor,
 * and carries them along in `BossMove`; the other two put shots into the field from `Attack`, one
 * series after another. A shot's place is worked out from its age instead of being added up step
 * by step, and its row of timings says when it turns from a warning into a shot that hurts.
 */
#include "minigame/rules/boss.h"

#include <array>

#include "minigame/rules/field.h"

namespace veyloran::minigame {
namespace {

constexpr Vec2 kBossStart{5, 0};
constexpr float kBossRadius = 0.95F;
constexpr float kBossSpeed = 2;
constexpr Tick kRestAtPoint = Steps(3);
constexpr Tick kFirstAttack = Steps(3);
constexpr Tick kRestAfterSeries = Steps(10);

constexpr int kRingOrbs = 18;
constexpr float kRingStart = 1.4F;
constexpr float kOrbSpeed = 2;
constexpr float kSingleShotSpeed = 4.5F;
constexpr float kSingleShotBend = 0.7F;

/// Attacks come in series of `fewest` up to `bound` - 1.
struct Series {
  int fewest;
  int bound;
  Tick gap;
};
constexpr Series kVolleys{3, 6, Steps(4)};
constexpr Series kSingleShots{3, 7, Steps(2)};
constexpr int kSmallestVolley = 15;
constexpr int kLargestVolley = 30;

// Less than 11 units to either side and less than 8 up or down.
Vec2 RandomPoint(Random& random) { return RandomOffset(random, 1100, 800); }

}  // namespace

const BossShot::Timing& BossShot::TimingOf(BossKind kind) {
  // Indexed by the value of `BossKind`, so the rows must keep the order of that enum.
  static constexpr std::array<Timing, kBossKinds> kTimings{{
      {0.17F, Steps(2), Steps(5)},
      {1.1F, Steps(1.5F), Steps(1.9F)},
      {0.7F, Steps(0.8F), Steps(3.8F)},
  }};
  return kTimings[static_cast<int>(kind)];
}

BossShot::BossShot(Contacts& contacts, BossKind bossKind, Vec2 from, Tick now)
    : SaveInfor(contacts, ObjectKind::BossShot, from, TimingOf(bossKind).radius),
      kind(bossKind),
      origin(from),
      expires(now + TimingOf(bossKind).lifetime) {
  armed = false;
}

Vec2 BossShot::OffsetAt(Tick when) const {
  // The flight starts when the warning ends; until then the time flown is held at 0. An orb warns
  // for 2 seconds, so at an age of 3 it has flown for 1 and is 1.4 + 2 = 3.4 from its boss.
  const float flown = std::max<Tick>(when - TimingOf(kind).warning, 0) * kStepSeconds;
  if (kind == BossKind::Ring) return course({kRingStart + kOrbSpeed * flown, 0});
  if (kind == BossKind::SingleShots)
    return course({kSingleShotSpeed * flown, kSingleShotBend * flown * flown});
  return {};
}

void BossShot::Step() {
  const Timing& timing = TimingOf(kind);
  // An orb starts over at the end of its flight and is a harmless warning again. Shots of the
  // other kinds go on ageing until `Field::Expire` removes them.
  if (++age == timing.lifetime && kind == BossKind::Ring) age = 0;
  armed = age >= timing.warning;
  MoveTo(origin + OffsetAt(age));
}

// `RandN` must stay declared before `EndPosi`, whose first value is drawn from it.
Boss::Boss(Field& field, BossKind bossKind, float health, std::uint64_t seed)
    : Foe(field.foeContacts, kBossStart, kBossRadius, health),
      kind(bossKind),
      RandN(seed),
      EndPosi(RandomPoint(RandN)),
      nextAttack_(field.now + kFirstAttack) {
  isBoss = true;
  if (kind != BossKind::Ring) return;
  // The 18 orbs stand 20 degrees apart, each with its own fixed turn in `course`.
  for (int i = 0; i < kRingOrbs; ++i)
    ring.emplace_back(field.bossShotContacts, kind, position(), field.now).course =
        Transform::Of({}, 360.F / kRingOrbs * i, {1, 1});
}

void Boss::BossMove(Tick now) {
  // The next goal is chosen on arrival, but the rest holds the boss back from it. The exact
  // comparison relies on a step ending on the goal itself and not just near it.
  if (position() == EndPosi) {
    EndPosi = RandomPoint(RandN);
    restsUntil_ = now + kRestAtPoint;
  } else if (!Rests(now)) {
    Walk(EndPosi, kBossSpeed);
  }
  for (BossShot& orb : ring) {
    orb.origin = position();
    orb.Step();
  }
}

void Boss::Attack(Field& field, Random& random) {
  if (kind == BossKind::Ring || field.now < nextAttack_) return;
  const Series& series = kind == BossKind::Volleys ? kVolleys : kSingleShots;
  // Drawing the length of a series takes a step of its own; as `nextAttack_` is left alone, the
  // first attack comes in the next one. The bound is exclusive, so volleys come in series of 3 to
  // 5.
  if (attacksLeft_ == 0) {
    attacksLeft_ = random.Next(series.fewest, series.bound);
    return;
  }
  // The last attack of a series is followed by the long rest. Three volleys come at 0, 4 and 8
  // seconds, and the next series is drawn at 18.
  nextAttack_ = field.now + (--attacksLeft_ == 0 ? kRestAfterSeries : series.gap);
  if (kind == BossKind::Volleys)
    BossArm1(field, random);
  else
    BossArm2(field, random);
}

void Boss::BossArm1(Field& field, Random& random) {
  // 15 to 30 shots; the 1 is added because the upper bound is exclusive.
  for (int left = random.Next(kSmallestVolley, kLargestVolley + 1); left > 0; --left)
    field.bossShots.emplace_back(field.bossShotContacts, kind, RandomPoint(random), field.now);
}

void Boss::BossArm2(Field& field, Random& random) {
  const auto degrees = static_cast<float>(random.Next(360));
  // Mirroring lets the curve bend to either side, whichever way the shot was turned.
  const Vec2 mirror{RandomSign(random), RandomSign(random)};
  field.bossShots.emplace_back(field.bossShotContacts, kind, position(), field.now).course =
      Transform::Of({}, degrees, mirror);
}

}  // namespace veyloran::minigame
