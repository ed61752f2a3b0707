#pragma once

#include <vector>

#include "platform/base/result.h"
#include "record/main_data_save.h"

namespace veyloran::battle {

/// The owned heroes by level, highest first; equal levels keep the roster's order.
std::vector<HeroId> RoleCardSort(const MainDataSave& data);
/// Takes a placed hero off, or puts it on the first free position.
Outcome<> TogglePlaced(Formation& formation, HeroId hero);
std::int64_t FormationPower(const MainDataSave& data, const Formation& formation);
Outcome<> CanFight(const Formation& formation);

}  // namespace veyloran::battle
