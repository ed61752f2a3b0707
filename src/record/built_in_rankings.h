#pragma once

#include "record/main_data_save.h"

namespace veyloran {

/// Fills the leaderboard lists with the game's own rivals and unions, and the player as a newcomer.
void RestoreBuiltInRankings(MainDataSave& record);

}  // namespace veyloran
