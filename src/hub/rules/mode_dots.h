#pragma once

// The red dots of the guild, the task boards, the player card and the battle modes: true when something can
// be done or claimed. Each answers for its own feature alone, and none changes anything.

#include "hub/rules/hero_dots.h"

namespace veyloran {

// The guild.
bool RDA3_0(const Player& player);  ///< An offering is left.
bool RDA3_1(const Player& player);  ///< A star line can gain a level.
bool RDA3_3(const Player& player);  ///< A task can be claimed.
bool RDA3_4(const Player& player);  ///< A boss fight is left.
bool RDA3_5(const Player& player);  ///< Today's wish is left.

// The world boss and the weekly duel.
bool RDB3_0(const Player& player);  ///< The boss can be fought now.
bool RDB3_1(const Player& player);  ///< One of the first five damage rewards can be claimed.
bool RDB4_0(const Player& player);  ///< Today's wager can be placed.

// The More menu, by entry.
bool RDC2_0(const Player& player);  ///< A chapter task can be claimed.
bool RDC2_1(const Player& player);  ///< A daily task or chest can be claimed.
bool RDC2_2(const Player& player);  ///< A fortune task can be started or claimed.
bool RDC2_3(const Player& player);  ///< The sword heart can gain a level.

// The player card and VIP.
bool RDD0_0(const Player& player);                              ///< An achievement can be claimed.
SlotDots<LocalData::kBadgeCount> RDD0_1(const Player& player);  ///< The badges that can gain a level.
SlotDots<kTopVip + 1> RDD1_0(const Player& player);             ///< The VIP levels with a pack left.

// The adventure map.
bool RDD2_0(const Player& player);    ///< There is a chest key.
bool RDD2_1_0(const Player& player);  ///< A free acceleration is left.
bool RDD2_1_1(const Player& player);  ///< The idle period is over.
bool RDD2_2(const Player& player);    ///< The next stage is open.

// The secret realm.
bool RDD3_0(const Player& player);    ///< Awakening: there are orbs for a trial, or a won one waits.
bool RDD3_1(const Player& player);    ///< Robbery: an open pass is idle or its run has begun.
bool RDD3_2(const Player& player);    ///< Castle: reveals are left.
bool RDD3_3(const Player& player);    ///< Cavern: the current layer is open.
bool RDD3_4(const Player& player);    ///< Trials: fights are left.
bool RDD3_5(const Player& player);    ///< Hero-spirit tower: fights are left.
bool RDD3_6(const Player& player);    ///< Chase: a fugitive can be fought, or `RDD3_6_0`.
bool RDD3_6_0(const Player& player);  ///< Chase: a milestone can be claimed.
bool RDD3_7(const Player& player);    ///< Arena: fights are left.
bool RDD3_7_0(const Player& player);  ///< Arena: a win reward can be claimed.
bool RDD3_8(const Player& player);    ///< Mountain: a free reset is left, or the climb has barely begun.

}  // namespace veyloran
