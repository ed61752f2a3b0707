#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

/// Dresses the hero in another of the skins that it owns.
Outcome<> ReceiveSSkin(Player& player, HeroLook look);

}  // namespace veyloran::heroes
