#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

/// The total power that has not been spent on sword-heart levels; negative after a loss of power.
std::int64_t SwordHeartGain(const MainDataSave& data);
/// Buys every level that the gain covers, for all heroes. Gives how many.
Outcome<int> BreeWUpGrade(Player& player);

}  // namespace veyloran::heroes
