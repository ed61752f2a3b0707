#pragma once

#include "hub/rules/player.h"

namespace veyloran {

/// The daily reset of an event that runs in a window. A window that has ended moves on by one step, with its
/// progress cleared and a new pool; one that is open counts another day; one that has not begun is left
/// alone. Tells whether the event's panel has anything to redraw.
bool RollEvent(Player& player, DailyFeature event);

}  // namespace veyloran
