#pragma once

// The mountain tower: a climb of fifteen peaks, begun again each day. Peaks count from 0.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr Prop kMountainResetPrice{props::kCrystal, 200};

/// The hero who is shown on a peak.
HeroLook PeakKeeper(int peak);
int PeakPower(int peak, int playerLevel);
/// How many peaks a sweep clears.
int MountainSweepHeight(const MainDataSave& data);

/// Settles a fight for the next peak; a defeat changes nothing. Gives what was granted.
PropList ReceiveTongTianChall(Player& player, const battle::BattleResult& result);
/// Jumps to the sweep height. Gives the rewards of the peaks passed.
Outcome<PropList> SendTongTianSweep(Player& player);
/// Begins the climb again, free or for crystal.
Outcome<> SendTongTianReset(Player& player);

}  // namespace veyloran::pve
