/*
 * Works out once a step what the player touches. The pick-up circle first turns the gems that
 * enter it into flying ones; then the body's smaller circle is tested against foes, boss shots,
 * zones and gems, each with its own sensor. Contacts reach `MainSG` as a hit, a zone countdown or
 * experience. Foes and boss shots share one timer, `BloodD`, between hits.
 */
#include "minigame/rules/player_controller.h"

#include "minigame/rules/main_sg.h"

namespace veyloran::minigame {
namespace {

constexpr Tick kGapBetweenHits = Steps(0.5F);

bool IsZone(ObjectKind kind) {
  using enum ObjectKind;
  return kind == AdvanceZone || kind == RetreatZone || kind == BossGate || kind == BossExit;
}

}  // namespace

void PlayerController::Step() {
  Field& field = MainFun.field;
  EXTrigger();
  // What hurts is heard first: anything that stays in contact moves `BloodD` on, so a zone would shelter for
  // ever.
  Hear(field.foeContacts, foes_);
  Hear(field.bossShotContacts, bossShots_);
  Hear(field.zoneContacts, zones_);
  Hear(field.gemContacts, gems_);
}

void PlayerController::EXTrigger() {
  Field& field = MainFun.field;
  for (const auto [gem, phase] :
       field.gemContacts.Sense(pickUp_, ContactShape::Circle(field.player(), MainFun.EXRange())))
    if (phase == Contact::Phase::Enter) static_cast<EXMove&>(*gem).PropNum = ObjectKind::FlyingGem;
}

void PlayerController::Hear(Contacts& contacts, ContactSensor& sensor) {
  for (const auto [body, phase] :
       contacts.Sense(sensor, ContactShape::Circle(MainFun.field.player(), kRadius))) {
    auto& object = static_cast<SaveInfor&>(*body);
    // Leaving is heard even from an object that is not armed; otherwise a zone's countdown would
    // run on without the player.
    if (phase == Contact::Phase::Leave) {
      if (IsZone(object.PropNum)) MainFun.TimeIL1();
    } else if (object.armed) {
      Touch(object, phase == Contact::Phase::Enter);
    }
  }
}

void PlayerController::Touch(SaveInfor& object, bool entering) {
  Field& field = MainFun.field;
  const ObjectKind kind = object.PropNum;
  const bool hurts = kind == ObjectKind::Enemy || kind == ObjectKind::BossShot;
  if (entering && IsZone(kind)) MainFun.TimeIL0(kind);
  // The first foe in contact takes 1 health and holds off the others for 30 steps, so a crowd
  // hurts no faster than one enemy. A zone or gem that is only just entered leaves the timer
  // alone.
  if (field.now >= BloodD && (hurts || !entering)) {
    BloodD = field.now + kGapBetweenHits;
    if (hurts) MainFun.EnemyAttack();
  }
  if (kind == ObjectKind::FlyingGem) {
    auto& gem = static_cast<EXMove&>(object);
    gem.collected = true;
    field.happenings.push_back({Happening::Kind::GemCollected, gem.position()});
    MainFun.ReceiveEX(gem.Hurt);
  }
}

}  // namespace veyloran::minigame
