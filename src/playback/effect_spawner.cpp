/*
 * Turns an effect event of an actor's script into nodes on the field. Spawn picks the start, the
 * goal and the facing from the event's placement; Place adds the actor's own tincture and size.
 * Places are written for the side that faces right, and x changes sign for the other.
 */
#include "playback/effect_spawner.h"

#include "platform/scene/figure.h"
#include "platform/scene/stage.h"

namespace veyloran::playback {
namespace {

constexpr int kSwarm = 10;
constexpr Vec2 kSky{300, 650};
constexpr Vec2 kBeyondMiddle{100, 0};

double SwarmFlight(Random& random) { return (5 + random.Next(10)) / 10.0; }

}  // namespace

void EffectPublic::Spawn(const EffectEvent& event) const {
  const float forward = Facing(actor_.seat().side);
  const Vec2 mirror{forward, 1};
  switch (event.placement) {
    case Placement::OwnAround:
      Place(event.look, Grounded(actor_.position(), field_.Bulk(actor_.seat())), forward);
      break;
    case Placement::OwnArms:
      OwnArms(event.look);
      break;
    case Placement::UpDownAround:
      EffectMove(Place(event.look, kSky * mirror, forward), event.point * mirror, kFlight);
      break;
    case Placement::LLastAround:
      Place(event.look, kBeyondMiddle * mirror, forward);
      break;
    case Placement::OwnPosi:
      // The point's x is measured towards the actor's own half: (200, 0) becomes (-200, 0) for the
      // side that faces right.
      Place(event.look, event.point * Vec2{-forward, 1}, -forward);
      break;
    case Placement::EMove:
      for (const battle::Seat target : actor_.AttackObject()) {
        // Each target gets its own copy, aimed at the seat's resting place and not at where the
        // fighter is now.
        EffectMove(Place(event.look, actor_.position(), -Facing(target.side)), field_.PVector(target),
                   kFlight);
      }
      break;
    case Placement::SeveralOwn:
      for (const battle::Seat target : actor_.AttackObject()) {
        Place(event.look, Grounded(field_.PVector(target), field_.Bulk(target)), Facing(target.side));
      }
      break;
    case Placement::SeveralEff:
      SeveralEff(event.look);
      break;
    case Placement::SeveralEff2:
      SeveralEff2(event.look);
      break;
  }
}

Node& EffectPublic::Place(std::string_view look, Vec2 position, float facing) const {
  const RoleScript& script = actor_.script();
  return SpawnEffect(field_.SkillEffect(), look, script.tincture, position,
                     Vec2{facing * actor_.IsCharm(), 1} * script.EffectSize);
}

Vec2 EffectPublic::Grounded(Vec2 position, float bulk) const {
  // An effect of size 1.5 on a hero of bulk 1 goes up by 90 * 0.5 = 45, since its floor lies 135
  // below its middle and the feet 90.
  return position + Vec2{0, kHalfHeight * (actor_.script().EffectSize - bulk)};
}

void EffectPublic::OwnArms(std::string_view look) const {
  Figure& figure = actor_.figure();
  const RoleScript& script = actor_.script();
  // As a child of the figure it inherits the figure's scale, which is divided out here.
  Node& effect = SpawnEffect(figure, look, script.tincture, figure.PivotOf("weapon"),
                             script.EffectSize / figure.scale());
  // The clip moves the weapon, so the effect looks up the pivot again in each frame.
  effect.OnFrame([&effect, &figure](float) { effect.SetPosition(figure.PivotOf("weapon")); });
}

void EffectPublic::SeveralEff(std::string_view look) const {
  Random& random = actor_.stage().random();
  const float forward = Facing(actor_.seat().side);
  for (int copy = 0; copy < kSwarm; ++copy) {
    const float y = random.Range(-200.F, 200.F);
    Node& effect = Place(look, {random.Range(-100.F, 100.F), y}, -forward);
    // Start and goal share y, so the copies fly level.
    const Vec2 to{forward * random.Range(600.F, 700.F), y};
    EffectMove(effect, to, SwarmFlight(random));
  }
}

void EffectPublic::SeveralEff2(std::string_view look) const {
  Random& random = actor_.stage().random();
  const float forward = Facing(actor_.seat().side);
  for (int copy = 0; copy < kSwarm; ++copy) {
    const float x = -forward * random.Range(150.F, 500.F);
    Node& effect = Place(look, {x, random.Range(450.F, 650.F)}, forward);
    // Start and goal share x, so the copies fall straight down, on the actor's own half.
    const Vec2 to{x, random.Range(-300.F, -120.F)};
    EffectMove(effect, to, SwarmFlight(random));
  }
}

}  // namespace veyloran::playback
