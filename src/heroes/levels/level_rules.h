#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

/// Feeds the hero, the smallest food first, until it has gained `wanted` levels, has reached the player's
/// level or the food is gone. What the last item leaves over may pay for further levels. Gives the levels
/// gained.
Outcome<int> CardRoleUpGrade(Player& player, HeroId hero, int wanted);

/// One attribute's part of a level or a star.
struct GrowthStep {
  Attribute type;
  float base = 0;
  float percentagePart = 0;  ///< What the hero's percentage bonus makes of `base`.
  float bonus = 0;
};
/// Adds it to the hero, with its combat value.
void AddGrowth(Player& player, HeroId hero, const GrowthStep& step);
/// What the hero's percentage bonus of attack, defence or HP makes of so much more base value.
float PercentagePart(const CharacterData& record, Attribute type, float base);

}  // namespace veyloran::heroes
