#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

inline constexpr const char* kAllStarsReached = "已满星";

Outcome<> CanGainStar(const Player& player, HeroId hero);
/// Buys the next star: its bonus, and its greater growth for the levels already gained.
Outcome<> CardRoleUpStar(Player& player, HeroId hero);

}  // namespace veyloran::heroes
