/*
 * Turns the rows of the saved game into attacks, in two ways. Blades and shield are lasting shots
 * kept here and stepped along with the player, while the other weapons wait for their interval,
 * pick the nearest foe within the radius and leave loose shots in the field. Those weapons read
 * their row at each shot, but blades and shield hold copies, so `Arm1Show` or `HoodTShow` must be
 * called after their row or the weapon changes.
 */
#include "minigame/rules/arm_trigger.h"

namespace veyloran::minigame {
namespace {

// A weapon's range less this is its trigger's radius, in screen units.
constexpr float kRangeMargin = 50;
constexpr float kDiscRangeMargin = 150;

constexpr int kPiercingGrade = 200;
constexpr float kMirrorBaseRange = 200;
constexpr float kBladeOrbit = 1.2F;  ///< of a blade's middle, at scale 1
constexpr Tick kBladeSoundGap = Steps(4.5F);
constexpr float kPerCent = 100;

}  // namespace

// A range no larger than its margin gives zero or less, which `Step` takes as nothing to fire at.
float ArmTrigger::Radius() const {
  if (game_.UseArm == kBlades) return 0;
  return (game_.Arm[game_.UseArm][kRange] - (game_.UseArm == kDisc ? kDiscRangeMargin : kRangeMargin)) /
         kFieldUnit;
}

void ArmTrigger::Arm1Show() {
  blades_.clear();
  if (game_.UseArm != kBlades) return;
  const Row& row = game_.Arm[kBlades];
  blades_.assign(2, {.kind = ShotKind::Arm1, .Hurt = row[kDamage], .scale = row[kRange] / kHundredths});
  // For the blades the interval column is a turning speed in degrees a second.
  spin_ = row[kInterval];
  NeedSp = 0;
  nextBladeSound_ = field_.now + kBladeSoundGap;
  TurnBlades();
}

void ArmTrigger::HoodTShow() {
  if (!game_.HasShield()) return shield_.reset();
  // A shield that is already up is kept, and only its damage and size change.
  if (!shield_) shield_ = Shot{.kind = ShotKind::HoodT0, .position = field_.player()};
  shield_->Hurt = game_.Hood[kPower];
  shield_->scale = game_.Hood[kSize] / kPerCent;
}

// Sets the two blades half a turn apart, for instance at 30 and 210 degrees. Their distance grows
// with their scale: 1.2 at scale 1, 2.4 at scale 2.
void ArmTrigger::TurnBlades() {
  float degrees = NeedSp;
  for (Shot& blade : blades_) {
    blade.rotation = degrees;
    blade.position = field_.player() + Direction(degrees) * (kBladeOrbit * blade.scale);
    degrees += 180;
  }
}

void ArmTrigger::Step() {
  // The shield goes first, since the returns below would otherwise skip it.
  if (shield_) shield_->Step(field_);
  if (!blades_.empty()) {
    NeedSp += spin_ * kStepSeconds;
    if (NeedSp >= 360) NeedSp = 0;
    TurnBlades();
    for (Shot& blade : blades_) blade.Step(field_);
    // The blades hit without firing, so they report `Fired` only every 4.5 seconds, for the sound.
    if (field_.now < nextBladeSound_) return;
    nextBladeSound_ = field_.now + kBladeSoundGap;
  } else {
    if (field_.now < ArmInterval || Radius() <= 0) return;
    const ContactBody* target = field_.foeContacts.Nearest(ContactShape::Circle(field_.player(), Radius()));
    // Without a target the interval is not started again, so the weapon fires in the first step in
    // which a foe is near enough.
    if (target == nullptr) return;
    Fire(target->position());
    ArmInterval = field_.now + Steps(game_.Arm[game_.UseArm][kInterval]);
  }
  field_.happenings.push_back({Happening::Kind::Fired, field_.player(), 0, game_.UseArm});
}

void ArmTrigger::Fire(Vec2 target) {
  const Row& row = game_.Arm[game_.UseArm];
  const Vec2 origin = field_.player();
  const int count = static_cast<int>(row[kCount]);
  const int range = static_cast<int>(row[kRange]);
  const float flight = row[kRange] / kHundredths + 1;
  const float aim = angle_360(origin, target);
  // The reference returned is good only until the next shot is placed, because `shots` is a vector
  // and may move its contents as it grows.
  const auto place = [&](ShotKind kind, Vec2 at) -> Shot& {
    return field_.shots.emplace_back(Shot{.kind = kind, .position = at, .Hurt = row[kDamage]});
  };

  switch (game_.UseArm) {
    case kFan:
      for (int i = 0; i < count; ++i) {
        Shot& bolt = place(ShotKind::Arm0, origin);
        // The arc is shared among the gaps between bolts: 5 bolts over 60 degrees lie 15 degrees
        // apart. The division needs at least 2 bolts, which `Playable` demands of a loaded save.
        bolt.rotation = aim + row[kArc] / (count - 1) * i;
        bolt.EndPosi = GetEndPointByTrigonometric(bolt.rotation, origin, flight);
        bolt.pierces = game_.Grade >= kPiercingGrade;
      }
      break;
    case kDisc:
      // The end is measured from the target rather than from the player, so the disc's course runs
      // on past the foe.
      place(ShotKind::Arm2, origin).EndPosi = GetEndPointByTrigonometric(aim, target, flight);
      break;
    case kStrike:
      place(ShotKind::Arm3, target);
      break;
    case kCrystals:
      // The crystals take no aim: the foe only sets them off, and they land at random around the
      // player.
      for (int i = 0; i < count; ++i)
        place(ShotKind::Arms4, origin + RandomOffset(field_.random, range, range));
      break;
    case kMirror:
      place(ShotKind::Arm5, target).scale = row[kRange] / kMirrorBaseRange;
      break;
    default:
      break;
  }
}

}  // namespace veyloran::minigame
