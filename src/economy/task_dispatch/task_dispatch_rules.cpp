/*
 * Derives task dispatch's two reward ladders from the record and claims from them. The milestones
 * measure tasks done, while the chests measure milestones claimed, so claiming a milestone is what
 * moves the chests on.
 */
#include "economy/task_dispatch/task_dispatch_rules.h"

#include <algorithm>

namespace veyloran::economy {

// The debt counts milestones reached, claimed or not, and is shared by both kinds of claim.
AdvertDebt DispatchDebt(const MainDataSave& data) {
  const auto reached = std::ranges::count_if(DispatchMilestones(data), &EventReward::reached);
  return {static_cast<int>(reached), &SavedRecord::TaskDAd, Main6::TaskDis};
}

EventRewards DispatchMilestones(const MainDataSave& data) {
  return RewardLadder(data.TaskDProp0, data.TaskDisReceive, data.TaskDisNum,
                      [](int milestone) { return LocalData::TaskDispatchNum[milestone]; });
}

EventRewards DispatchChests(const MainDataSave& data) {
  // The progress is the number of true flags: with three milestones claimed, a chest that needs
  // three is reached.
  return RewardLadder(data.TaskDProp1, data.TaskDisAdditional, std::ranges::count(data.TaskDisReceive, true),
                      [](int chest) { return LocalData::TaskDispatchNum1[chest]; });
}

// The ladder is rebuilt for the claim, so progress is judged by the current record. An index out
// of range throws at the call to at().
Outcome<PropList> SendTaskDisReceive(Player& player, int milestone) {
  MainDataSave& data = player.data;
  return ClaimEventReward(player, DispatchMilestones(data).at(milestone), data.TaskDisReceive.at(milestone),
                          DispatchDebt(data));
}

Outcome<PropList> SendTaskDisTreasure(Player& player, int chest) {
  MainDataSave& data = player.data;
  return ClaimEventReward(player, DispatchChests(data).at(chest), data.TaskDisAdditional.at(chest),
                          DispatchDebt(data));
}

}  // namespace veyloran::economy
