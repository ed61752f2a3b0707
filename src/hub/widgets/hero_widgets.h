#pragma once

#include "platform/scene/figure.h"
#include "platform/ui/button.h"
#include "record/character_data.h"
#include "record/hero_id.h"

namespace veyloran {

/// `<stars>`: up to five gold stars, then up to five violet ones, then one red star with a number.
class StarRow : public Node {
 public:
  using Node::Node;
  StarRow& RoleStarShow(int stars);
};

/// `<model>`: a hero, a boss or a celestial spirit standing at the node's position. Each call replaces the
/// last.
class Model : public Node {
 public:
  using Node::Node;

  /// A hero as the player has it: in the skin in use, with the aura from the fourth awakening on.
  Model& RolePShow(HeroId hero, const CharacterData& record);
  Model& RolePShow2(HeroLook look, bool aura = false);
  Model& BossPShow(int boss) { return RolePShow2({{kBossGroup, boss}}); }
  Model& CSShow(int spirit);
  /// Null while it shows no hero or boss.
  Figure* figure() const { return static_cast<Figure*>(Find("figure")); }
};

/// `<portrait>`: a player's head in a portrait frame. A hero or frame that does not exist is not drawn.
class Portrait : public Node {
 public:
  using Node::Node;
  Portrait& Show(HeroId head, int frame);
};

/// `<hero-card>`: a hero's face with its level, talent and stars, for lists to pick from.
class HeroCard : public Button {
 public:
  using Button::Button;

  HeroCard& Show(HeroId hero, const CharacterData& record);
  /// For another player's hero.
  HeroCard& Show(HeroLook look, int level, int talent, int stars);
  HeroCard& SetChosen(bool chosen);
};

}  // namespace veyloran
