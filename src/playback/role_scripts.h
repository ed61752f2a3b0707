#pragma once

#include <string_view>

#include "battle/fixed_list.h"
#include "battle/kinds.h"
#include "playback/effect.h"
#include "record/hero_id.h"

namespace veyloran::playback {

/// The moments of an attack clip at which a script shows something. They combine with `|`.
enum Beat : unsigned { Gather = 1, Release = 2, Second = 4, Third = 8, EveryBlow = Release | Second | Third };

/// Where the spawner puts an effect.
enum class Placement {
  OwnAround,     ///< Where the actor is now.
  OwnArms,       ///< On its weapon.
  UpDownAround,  ///< Falls from above the far side to `point`.
  LLastAround,   ///< Just beyond the middle of the field.
  OwnPosi,       ///< At `point`, given for an actor on the right.
  EMove,         ///< Flies to each target.
  SeveralOwn,    ///< On each target.
  SeveralEff,    ///< Ten that sweep the far side.
  SeveralEff2,   ///< Ten that rain on the actor's side.
};

struct EffectEvent {
  unsigned beats = 0;
  Placement placement = Placement::OwnAround;
  std::string_view look{};  ///< A template of layouts/playback/effects.xml.
  Vec2 point{};
};

/// Where an actor goes to act.
enum class Approach { Stays = -1, Target = 0, Centre = 5 };

/// How one of a model's actions looks and sounds.
struct ActionScript {
  Approach AttackMove = Approach::Stays;
  int AttackSegments = 1;             ///< The pieces that its numbers come in.
  std::string_view AttackedEffect{};  ///< Shown on the beaten; empty for an action that hurts nobody.
  std::string_view AudioC{};          ///< Sounds at every blow.
  battle::FixedList<EffectEvent, 5> events{};  ///< None when the model has no such action.
  float AttackD = 60;                          ///< How far short of the approach point it stops.
};

/// The look of a hero or a boss in battle.
struct RoleScript {
  Tincture tincture;
  ActionScript normal;
  ActionScript ultimate;
  ActionScript skill{};
  bool IsRota = false;  ///< Somersaults on its way.
  float EffectSize = 1;
  bool liftsWeapon = false;  ///< Its weapon passes in front of its body while it strikes.

  const ActionScript& operator[](battle::Action action) const {
    return action == battle::Action::Ultimate ? ultimate : action == battle::Action::Skill ? skill : normal;
  }
};

const RoleScript& ScriptOf(HeroId model);

}  // namespace veyloran::playback
