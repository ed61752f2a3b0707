#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

/// Activates bond 0 to 11 for every hero. They come in order, each with enough stars in the collection.
Outcome<> CardRoleFetters(Player& player, int bond);

}  // namespace veyloran::heroes
