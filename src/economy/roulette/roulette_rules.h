#pragma once

// The roulette: a spin a day on a wheel whose eight prizes can each be won once in a window.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

/// One advert for each spin earned.
AdvertDebt RouletteDebt(const MainDataSave& data);
/// The rewards for spins made.
EventRewards RouletteMilestones(const MainDataSave& data);

/// Draws a slot that has not been won yet and grants its prize; gives the slot.
Outcome<int> SendRouletteTurn(Player& player);
Outcome<PropList> SendRouletteReceive(Player& player, int milestone);

}  // namespace veyloran::economy
