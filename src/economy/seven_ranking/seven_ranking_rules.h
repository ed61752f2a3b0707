#pragma once

// The seven-day ranking: each day of its window offers five goals in one kind of points.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

/// Today's goals, highest first. Between windows none can be reached.
EventRewards RankingGoals(const MainDataSave& data);
Outcome<PropList> ReceiveSevenRank(Player& player, int goal);

}  // namespace veyloran::economy
