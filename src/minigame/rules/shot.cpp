/*
 * Moves a shot by one step and lets it hit the foes it covers. `Step` ages it, moves or spins it,
 * then asks its own sensor which foes are in its area; a false result means that the shot is over.
 * `Enter` handles a foe that comes in, while foes that stay are hit again whenever the shot's
 * `NeedT` allows it. Hits go through `Field::EnemyData`; no health is taken off here.
 */
#include "minigame/rules/shot.h"

#include <array>

#include "minigame/rules/field.h"

namespace veyloran::minigame {
namespace {

/// By `ShotKind`.
constexpr std::array<Shot::Traits, 9> kTraits{{
    {.size = {0.36F, 0}, .speed = 5},
    {.size = {1.55F, 0.4F}, .hitGap = Steps(0.1F)},
    {.size = {1.2F, 0}, .hitGap = Steps(0.1F), .speed = 10},
    {.size = {1.7F, 0}, .lifetime = Steps(0.4F)},
    {.size = {1.5F, 0}, .hitsOnEntering = false, .hitGap = Steps(0.2F), .lifetime = Steps(1.2F)},
    {.size = {1.8F, 1.8F}, .hitGap = Steps(0.2F), .warmUp = Steps(0.2F), .lifetime = Steps(1)},
    {.size = {1.7F, 0}, .hitGap = Steps(0.2F)},
    {.size = {5, 0}, .hitGap = Steps(0.1F), .lifetime = Steps(5)},
    {.size = {5.6F, 0}, .lifetime = Steps(0.6F)},
}};

constexpr float kDiscSpin = 900;
constexpr Tick kBladeGapAfterEntering = Steps(0.2F);
constexpr Tick kFreeze = Steps(1);
constexpr int kFlingSpread = 100;

/// Throws an enemy away from the field's origin on both axes.
void Fling(EnemyMove& enemy, int least, Random& random) {
  // `least` is in hundredths: 100 throws an enemy 1.00 to 1.99 units on each axis.
  const float distance = random.Next(least, least + kFlingSpread) / kHundredths;
  const Vec2 from = enemy.position();
  enemy.StrikeOff = from + Vec2{from.x <= 0 ? -distance : distance, from.y <= 0 ? -distance : distance};
}

void Enter(Shot& shot, Foe& foe, Field& field) {
  // A boss is not an `EnemyMove`, so it can be hit but neither flung nor frozen.
  EnemyMove* walker = foe.isBoss ? nullptr : static_cast<EnemyMove*>(&foe);
  if (shot.kind == ShotKind::SkillPTrigger1) {
    if (walker != nullptr) Fling(*walker, static_cast<int>(shot.Hurt), field.random);
    return;
  }
  Field::EnemyData(foe, shot.Hurt);
  // Without this the foe could be hit again in the very next step; now repeated hits wait 12
  // steps.
  if (shot.kind == ShotKind::Arm1) shot.NeedT = field.now + kBladeGapAfterEntering;
  if (shot.kind == ShotKind::Arm5 && walker != nullptr) walker->NeedT = field.now + kFreeze;
}

}  // namespace

const Shot::Traits& Shot::traits() const { return kTraits[static_cast<int>(kind)]; }

ContactShape Shot::Area() const {
  // For a circle x is the diameter: 0.36 gives a radius of 0.18 at scale 1.
  const Vec2 size = traits().size * scale;
  return size.y == 0 ? ContactShape::Circle(position, size.x / 2)
                     : ContactShape::Box(position, size, rotation);
}

bool Shot::Step(Field& field) {
  const Traits& shared = traits();
  // The shot ends before it looks for foes, so a lifetime of 24 steps hits up to age 23.
  if (++age == shared.lifetime) return false;
  if (shared.speed > 0) {
    position = StepTowards(position, EndPosi, shared.speed);
    if (position == EndPosi) return false;
  }
  if (kind == ShotKind::Arm2) rotation += kDiscSpin * kStepSeconds;
  if (kind == ShotKind::HoodT0 || kind == ShotKind::SkillPTrigger1) position = field.player();
  // The sensor is first asked once the warm-up is over, so foes already standing there count as
  // entering then.
  if (age < shared.warmUp) return true;

  for (const auto [body, phase] : field.foeContacts.Sense(sensor, Area())) {
    auto& foe = static_cast<Foe&>(*body);
    if (phase == Contact::Phase::Enter && shared.hitsOnEntering) {
      Enter(*this, foe, field);
      if (!pierces) return false;
    } else if (phase == Contact::Phase::Stay && shared.hitGap > 0 && field.now >= NeedT) {
      Field::EnemyData(foe, Hurt);
      // The timer belongs to the shot, not the foe, so once one staying foe is hit the others in
      // this loop have to wait.
      NeedT = field.now + shared.hitGap;
    }
  }
  return true;
}

}  // namespace veyloran::minigame
