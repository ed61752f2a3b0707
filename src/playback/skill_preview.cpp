/*
 * Seats copies of one model on a battlefield of its own and plays their actions one at a time:
 * `playing_` is set before an action starts and cleared by the callback handed to it.
 */
#include "playback/skill_preview.h"

#include "playback/fighter.h"

namespace veyloran::playback {

BattleF2::BattleF2(Stage& stage) : Node(stage), field_(Add<Battlefield>()) { field_.MapShow(0); }

void BattleF2::RoleShow(HeroId model) {
  constexpr int kFirstLevel = 10;
  playing_ = false;
  for (const battle::Seat seat : battle::kSeats) {
    battle::FighterSetup setup;
    setup.hero = model;
    // Slots past the last skin wear the last one again.
    setup.skin = std::min(seat.slot, kSkinCount - 1);
    setup.level = kFirstLevel + seat.slot;
    setup.talent = setup.awaken = seat.slot + 1;
    field_.RoleShowHanle(seat, setup);
  }
}

void BattleF2::SkillShow(battle::Seat actor, battle::Action action, const battle::Targets& targets) {
  BattleM* fighter = field_.SaveBM(actor);
  if (fighter == nullptr || playing_) return;
  playing_ = true;
  fighter->Perform(action, targets, [this] { playing_ = false; });
}

}  // namespace veyloran::playback
