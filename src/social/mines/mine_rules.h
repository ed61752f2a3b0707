// The mine: the player occupies it out of a daily budget of time, and is paid by the minute on leaving.
#pragma once

#include "hub/rules/player.h"

namespace veyloran::social {

/// The day's budget in minutes, which the window calls strength.
inline constexpr int kMineDailyStrength = 120;
inline constexpr const char* kMineClosedTip = "不在活动时间范围内";

enum class MineState {
  Vacant,
  Occupied,
  Ended,  ///< but not settled yet
};

MineState MineStateAt(const MainDataSave& data, DateTime now);
bool IsMineOpen(DateTime now);
/// Whether the player may leave the mine by hand at this hour.
bool MayWithdrawFromMine(DateTime now);
/// The minutes of strength that are left.
int StrengthHandle(const MainDataSave& data, DateTime now);
PropList MineYield(int minutes);

/// Occupies the vacant mine until the budget runs out or the mine closes.
Outcome<> SendMineralOccu(Player& player);
/// Settles the occupation, running or ended; its unused time stays in the budget. Gives what was granted.
Outcome<PropList> ReceiveMineralWith(Player& player);

}  // namespace veyloran::social
