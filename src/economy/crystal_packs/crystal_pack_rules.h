#pragma once

// Crystal for ad coins, in sixteen packs that can be bought again and again.
#include "hub/rules/player.h"

namespace veyloran::economy {

/// Each pack's price in ad coins.
inline constexpr std::array RCNum{9, 18, 27, 38, 45, 75, 105, 150, 192, 295, 345, 495, 630, 975, 1500, 3000};

/// What a pack gives; its first purchase gives twice that.
constexpr int PackCrystal(int pack) { return 10 * RCNum.at(pack); }
/// Gives the crystal granted.
Outcome<PropList> ReceiveRCDetermine(Player& player, int pack);

}  // namespace veyloran::economy
