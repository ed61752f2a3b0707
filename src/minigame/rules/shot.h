#pragma once

#include "minigame/rules/field_objects.h"

namespace veyloran::minigame {

struct Field;

enum class ShotKind {
  Arm0,            ///< a bolt of the fan
  Arm1,            ///< a blade circling the player
  Arm2,            ///< the disc, thrown through its target
  Arm3,            ///< the strike on a target
  Arms4,           ///< a patch of crystals
  Arm5,            ///< the mirror's freezing square
  HoodT0,          ///< the shield
  SkillPTrigger0,  ///< the bell's damaging area
  SkillPTrigger1,  ///< the gust that flings enemies away
};

/// Anything of the player's that touches enemies: a shot, a blade, the shield or a skill's area.
struct Shot {
  /// What all shots of a kind share.
  struct Traits {
    Vec2 size{};  ///< at scale 1; a circle when it has no height
    bool hitsOnEntering = true;
    Tick hitGap = 0;    ///< between the hits on enemies that stay in it; 0 for none
    Tick warmUp = 0;    ///< before it touches anything
    Tick lifetime = 0;  ///< 0 when time does not end it
    float speed = 0;
  };

  const Traits& traits() const;
  ContactShape Area() const;
  /// Moves it and deals its hits. False once it is spent.
  bool Step(Field& field);

  ShotKind kind;
  Vec2 position{};
  float Hurt = 0;  ///< its damage; for the gust, the least it flings, in hundredths
  float scale = 1;
  float rotation = 0;
  Vec2 EndPosi{};  ///< where a flying shot ends
  bool pierces = true;
  Tick age = 0;
  Tick NeedT = 0;  ///< its next hit on a staying enemy, one instant for all it touches
  ContactSensor sensor{};
};

}  // namespace veyloran::minigame
