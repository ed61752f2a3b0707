#pragma once

#include "battle/kinds.h"
#include "playback/battlefield.h"

namespace veyloran::playback {

/// The skill preview stage: ten copies of one model, to look at its actions without a battle. The game never
/// opens it; the driver's `preview` command does.
class BattleF2 : public Node {
 public:
  explicit BattleF2(Stage& stage);

  /// Fills every seat with a hero, in all its skins, or with a boss.
  void RoleShow(HeroId model);
  /// Lets one fighter play an action. It does nothing while another plays, or when the model has no such
  /// action.
  void SkillShow(battle::Seat actor, battle::Action action, const battle::Targets& targets);
  bool playing() const { return playing_; }
  Battlefield& field() const { return field_; }

 private:
  Battlefield& field_;
  bool playing_ = false;
};

}  // namespace veyloran::playback
