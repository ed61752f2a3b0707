/*
 * Lays out the field and carries what lies on it through a step. The player has no body that moves
 * here: foes and gems make for a point worked out from the shift of the world. Ending by the clock
 * is kept apart from moving, in `Expire`.
 */
#include "minigame/rules/field.h"

namespace veyloran::minigame {
namespace {

constexpr float kZoneRadius = 1.25F;
constexpr Vec2 kAdvanceZone{5.6F, 1.1F};
constexpr Vec2 kRetreatZone{-5.6F, 1.1F};
constexpr Vec2 kGate{0, 7};

}  // namespace

Field::Field(std::uint64_t seed) : random(seed) {
  // The gate must be the first zone: `LayZones` keeps the front one, changes its kind and rebuilds
  // the rest.
  zones.emplace_back(zoneContacts, ObjectKind::BossGate, kGate, kZoneRadius);
  LayZones(false);
}

void Field::MoveWorld(Vec2 to) {
  world = {std::clamp(to.x, -kWorldReach.x, kWorldReach.x), std::clamp(to.y, -kWorldReach.y, kWorldReach.y)};
}

void Field::LayZones(bool bossFight) {
  zones.erase(std::next(zones.begin()), zones.end());
  zones.front().PropNum = bossFight ? ObjectKind::BossExit : ObjectKind::BossGate;
  if (bossFight) return;
  zones.emplace_back(zoneContacts, ObjectKind::AdvanceZone, kAdvanceZone, kZoneRadius);
  zones.emplace_back(zoneContacts, ObjectKind::RetreatZone, kRetreatZone, kZoneRadius);
}

void Field::Clear() {
  world = {};
  enemies.clear();
  bossShots.clear();
  gems.clear();
  shots.clear();
}

void Field::Expire() {
  // A gem that is already flying outlasts its time and goes only once it is collected.
  gems.remove_if([&](const EXMove& gem) { return gem.collected || (!gem.flying() && now >= gem.NeedD); });
  bossShots.remove_if([&](const BossShot& shot) { return now >= shot.expires; });
}

void Field::Move() {
  const Vec2 goal = player();
  for (EnemyMove& enemy : enemies) enemy.Step(goal, now);
  for (EXMove& gem : gems)
    if (gem.flying()) gem.MoveTo(StepTowards(gem.position(), goal, gem.Speed));
  if (boss) boss->BossMove(now);
  for (BossShot& shot : bossShots) {
    shot.Step();
    // The age passes this value once, so each shot is reported a single time. The ring's orbs are
    // not in this list and are never reported.
    if (shot.age == BossShot::TimingOf(shot.kind).warning)
      happenings.push_back({Happening::Kind::BossShotArmed, shot.position(), 0, static_cast<int>(shot.kind)});
  }
  // Shots go last, so they meet foes where this step has put them. A shot whose step returns false
  // is removed.
  std::erase_if(shots, [&](Shot& shot) { return !shot.Step(*this); });
}

}  // namespace veyloran::minigame
