#pragma once

// The half-month gift: an envelope for every login day of its window, and a chest for every third.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

/// One advert for each login day.
AdvertDebt HalfMonthDebt(const MainDataSave& data);
EventRewards HalfMonthEnvelopes(const MainDataSave& data);
EventRewards HalfMonthChests(const MainDataSave& data);

Outcome<PropList> SendHMGRedReceive(Player& player, int envelope);
Outcome<PropList> SendHMGTreasureReceive(Player& player, int chest);

}  // namespace veyloran::economy
