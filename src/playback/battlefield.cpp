/*
 * Sets up the layers of a battle's field, seats the fighters and works out where they stand and
 * where attackers face them. A seat's bulk is recorded as its fighter is made and shapes these
 * places, also after that fighter is gone. Herald and Jolt add the effects that concern the whole
 * view.
 */
#include "playback/battlefield.h"

#include <fmt/format.h>

#include "platform/scene/figure.h"
#include "platform/ui/image.h"
#include "playback/fighter.h"
#include "record/local_data.h"

namespace veyloran::playback {

using battle::Seat;

Battlefield::Battlefield(Stage& stage)
    : Node(stage),
      view_(Instantiate("playback/field")),
      ground_(view_.Get("ground")),
      world_(view_.Get("world")),
      plates_(view_.Get("plates")),
      readouts_(view_.Get("readouts")) {}

void Battlefield::MapShow(int map) {
  view_.Get<Image>("map").SetPicture(fmt::format("backdrops/battle-{}", map));
}

BattleM& Battlefield::RoleShowHanle(Seat seat, const battle::FighterSetup& setup) {
  // The old fighter also has nodes in other layers, so it removes itself with all of them.
  if (fighters_[seat]) fighters_[seat]->IsDeathShow();
  auto& fighter = world_.Adopt(std::make_unique<BattleM>(*this, seat, setup)).As<BattleM>();
  fighters_[seat] = fighter;
  bulks_[seat] = fighter.figure().bulk();
  // PVector reads the bulk, so the seat's bulk must be stored before this.
  fighter.SavePosition(PVector(seat));
  return fighter;
}

BattleM* Battlefield::SaveBM(Seat seat) const { return fighters_[seat].get(); }

Vec2 Battlefield::PVector(Seat seat) const {
  constexpr std::array<Vec2, battle::AllOELNum> kOwnSlots{
      {{-225, 10}, {-228, -212}, {-540, -68}, {-395, 62}, {-410, -228}}};
  // A boss needs the room of a whole side, and as much again for a blow to throw it back without leaving the
  // screen.
  constexpr Vec2 kBossPlace{-280, -90};
  const bool boss = Bulk(seat) > 1 && seat.slot == battle::AllOELNum / 2;
  // The slots are those of the left side: slot 0 is at (-225, 10), or (225, 10) for the enemy.
  return (boss ? kBossPlace : kOwnSlots[seat.slot]) * Vec2{Facing(seat.side), 1};
}

Vec2 Battlefield::PVector2(Seat seat) const {
  constexpr float kReach = 100;
  // A fighter of bulk 2 is faced from 200 units off and 90 lower, which puts a hero's feet level
  // with its own.
  return PVector(seat) + Vec2{Facing(seat.side) * kReach * Bulk(seat), kHalfHeight * (1 - Bulk(seat))};
}

void Battlefield::Herald(Seat actor, const battle::Targets& targets) {
  const BattleM& hero = *SaveBM(actor);
  view_.Get("gloom").Play("playback#gloom");
  for (const Seat seat : battle::kSeats) {
    if (fighters_[seat] && seat != actor && !targets.contains(seat)) fighters_[seat]->StandBack();
  }
  Node& banner = view_.AddItem("herald").SetScale({Facing(actor.side), 1});
  Dye(banner, hero.script().tincture);
  banner.Write("name", LocalData::HeroName(hero.look().hero));
  // Mirrored a second time, so that the name reads the right way round.
  banner.Get("name").SetScale({Facing(actor.side), 1});
  auto& figure = banner.Get<Figure>("close-up");
  figure.Load(hero.look().hero.ToString(), hero.look().skin);
  // Dividing by the bulk takes a boss's extra size back out of the close-up.
  figure.SetScale(figure.scale() / figure.bulk());
  if (hero.look().hero.IsBoss())
    figure.SetPosition(figure.position() - Vec2{0, kHalfHeight / 2});  // its head sits higher
}

void Battlefield::Jolt(bool heavy) {
  view_.Get("camera").Play(heavy ? "playback#quake" : "playback#jolt");
  if (heavy) view_.Get("flash").Play("playback#flash");
}

}  // namespace veyloran::playback
