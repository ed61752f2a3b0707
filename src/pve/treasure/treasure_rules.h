#pragma once

// The treasure chest: each key opens it once, for one of twenty equally likely rewards.
#include "hub/rules/player.h"

namespace veyloran::pve {

/// The rewards. Where the count is 0 it is drawn, from 1 to 4.
PropList TreasureTable();
/// Opens the chest `times` times. Gives what was granted, an entry an opening.
Outcome<PropList> SendTreasureDraw(Player& player, int times);

}  // namespace veyloran::pve
