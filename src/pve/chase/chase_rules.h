#pragma once

// The fugitive chase. A fugitive is named by its index in the wanted list, `ChaseInfor`.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr Prop kChaseFightPrice{props::kChaseToken, 1};
inline constexpr Prop kChaseSweepPrice{props::kChaseToken, 2};

/// The level and the power that a fugitive is shown with.
int FugitiveLevel(const Fugitive& fugitive);
int FugitivePower(const Fugitive& fugitive);

/// What is left of a fugitive; neither the bar nor the text ever reads as nothing.
struct FugitiveHealth {
  float fill = 0;
  std::string percent;
};
FugitiveHealth HealthOf(const Fugitive& fugitive);

Outcome<> CanChaseFugitive(const Player& player);
/// Settles a fight. It costs a token either way, and a defeat keeps the damage. Gives what was granted.
PropList ReceiveChaseChall(Player& player, int index, const battle::BattleResult& result);
/// Catches a fugitive without a fight. Gives what was granted.
Outcome<PropList> ChaseSweep(Player& player, int index);

/// The price of today's next refresh.
Prop RefreshCrystal(const MainDataSave& data);
Outcome<> SendChaseRefresh(Player& player, int index);
/// Dismisses a fugitive, for nothing.
void SendChaseRevoke(Player& player, int index);
/// Removes the fugitives that have expired by `now`.
void SendChaseRemove(Player& player, DateTime now);

PropList ChaseMilestoneReward(int milestone);
Outcome<PropList> ClaimChaseMilestone(Player& player, int milestone);

}  // namespace veyloran::pve
