#pragma once

#include <cstdint>

#include "record/main_data_save.h"

namespace veyloran {

/// The experience from `level` to the next, for the player and for heroes; 0 at the top.
constexpr int PNeedEX(int level) {
  if (level < 50) return 1000 * level + 1000;
  if (level < 100) return 6000 * level - 244000;
  if (level < 150) return 12000 * level - 838000;
  return level < kTopPlayerLevel ? 20000 * level - 2030000 : 0;
}

/// A level and the experience towards the next.
struct LevelProgress {
  int level = 0;
  int experience = 0;
  bool operator==(const LevelProgress&) const = default;
};

/// Where `gain` more experience leads on the curve of `PNeedEX`. The rest stays when `topLevel` is reached;
/// from then on nothing is added.
LevelProgress AfterExperience(LevelProgress from, std::int64_t gain, int topLevel = kTopPlayerLevel);
/// The same for the VIP level.
LevelProgress AfterVipExperience(LevelProgress from, std::int64_t gain);

/// What a VIP level allows.
struct VipPrivileges {
  int purchases = 0;        ///< Of gold, and of buns, a day.
  int idleHours = 0;        ///< The length of an idle period.
  int castlePurchases = 0;  ///< Castle attempts that can be bought in a day.
  int mountainResets = 0;   ///< A day.
  int chaseFights = 0;      ///< A day.

  static VipPrivileges Of(int vipLevel);
};

/// Gives today's allowances and the running idle period what the new VIP level adds to the old one.
void VipGradeState(MainDataSave& data, int newLevel, int oldLevel);

}  // namespace veyloran
