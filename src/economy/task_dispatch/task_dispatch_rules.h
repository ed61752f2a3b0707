#pragma once

// Task dispatch: milestones of fortune tasks claimed, and chests for the milestones claimed.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

/// One advert for each milestone reached.
AdvertDebt DispatchDebt(const MainDataSave& data);
EventRewards DispatchMilestones(const MainDataSave& data);
EventRewards DispatchChests(const MainDataSave& data);

Outcome<PropList> SendTaskDisReceive(Player& player, int milestone);
Outcome<PropList> SendTaskDisTreasure(Player& player, int chest);

}  // namespace veyloran::economy
