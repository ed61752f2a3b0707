// The arena ladder: a victory over the rank directly above takes its place, and ranks already passed are
// swept.
#pragma once

#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::social {

inline constexpr int kArenaWinRewards = 5;
inline constexpr Prop kArenaFightPrice{props::kCrystal, 30};

/// Whether the player stands on that rank or above it.
bool HasPassedRank(const MainDataSave& data, int rank);
Outcome<> CanChallengeRank(const MainDataSave& data, int rank);
/// Settles a challenge; a defeat costs nothing. Gives what was granted.
PropList ReceivePKChall(Player& player, const battle::BattleResult& result);
/// Turns a fight into a win without a battle. Gives what was granted.
Outcome<PropList> ReceivePKSweep(Player& player);

/// The reward for the day's wins that `ArenaWinsFor(reward)` names.
PropList ArenaWinReward(int reward);
/// Claims it. Gives what was granted.
Outcome<PropList> ReceivePKAdd(Player& player, int reward);

/// How many more fights the day's limit and the player's crystal allow.
int BuyableArenaFights(const MainDataSave& data);
Outcome<> ReceivePKBuy(Player& player, int fights);

}  // namespace veyloran::social
