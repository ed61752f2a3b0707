#pragma once

// The eight-day event's rewards for login days, ad coins held and daily tasks.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

inline constexpr int kEightDayTasks = 6;

EventRewards EightDayLogins(const MainDataSave& data);
/// They test the ad coins held, and spend none.
EventRewards EightDayMilestones(const MainDataSave& data);
/// Today's tasks, and after them the bonus for claiming them all.
EventRewards EightDayTasks(const MainDataSave& data);

// Each claims a row of the list above.
Outcome<PropList> ReceiveEDAP1(Player& player, int day);
Outcome<PropList> ReceiveEDAP3(Player& player, int milestone);
Outcome<PropList> ReceiveEDAP5(Player& player, int task);

}  // namespace veyloran::economy
