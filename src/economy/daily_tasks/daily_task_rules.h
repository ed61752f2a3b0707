#pragma once

// The sixteen daily tasks and their three chests. The features advance the counters; here they are claimed.
#include <string_view>
#include <vector>

#include "economy/common/task_standing.h"
#include "hub/rules/player.h"

namespace veyloran::economy {

inline constexpr int kDailyTaskCount = LocalData::DailyTaskCount.size();
inline constexpr int kDailyChestCount = LocalData::DailyTaskTrNum.size();

TaskStanding DailyTaskStanding(const MainDataSave& data, int task);
std::string_view DailyTaskLabel(int task);
PropList DailyTaskReward(int task);
PropList DailyChestReward(int chest);
bool DailyChestReached(const MainDataSave& data, int chest);
/// All tasks, by standing and then by number.
std::vector<int> DailyTaskOrder(const MainDataSave& data);

// Each claim gives what was granted.
Outcome<PropList> ReceiveDTReceive(Player& player, int task);
/// Every task that can be claimed, as one grant.
Outcome<PropList> ReceiveDTReceive2(Player& player);
Outcome<PropList> ReceiveTreasureR(Player& player, int chest);

}  // namespace veyloran::economy
