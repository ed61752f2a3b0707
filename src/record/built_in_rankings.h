#pragma once

#include "record/main_data_save.h"

namespace veyloran {

/// The rivals that the game brings along, strongest first. Their ids are their names.
std::vector<PlayerSummary> BuiltInRivals();

/// Fills the leaderboard lists with the game's own rivals and unions, and the player as a newcomer.
void RestoreBuiltInRankings(MainDataSave& record);

}  // namespace veyloran
