#pragma once

#include "battle/battle_record.h"

namespace veyloran::battle {

/// Five against five of equal strength, with talents, suits and spirits. Successive `rotation`s run through
/// every hero and suit.
BattleSetup EvenMatch(int rotation);

}  // namespace veyloran::battle
