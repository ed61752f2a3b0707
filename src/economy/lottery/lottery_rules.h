#pragma once

// The lottery: one guess of a digit a day, which the next daily reset settles by mail.
#include "hub/rules/player.h"

namespace veyloran::economy {

/// The adverts that today's guess still wants.
int LotteryAdvertsOwed(const MainDataSave& data);
/// Enters what the player has typed as today's guess.
Outcome<> SendLotteryStart(Player& player, std::string_view typed);

}  // namespace veyloran::economy
