// Achievements, which pay once for each of seven stages, and badges, which strengthen every hero.
#pragma once

#include "hub/rules/player.h"

namespace veyloran::social {

inline constexpr int kAchievementCount = std::ssize(LocalData::AchiC);

/// Where the player stands in one achievement.
struct AchievementStage {
  std::string text;
  PropList reward;
  int progress = 0;
  int target = 0;  ///< Of the next stage; of the last one once all are claimed.
  bool finished = false;
};

AchievementStage AchievementStageOf(const MainDataSave& data, int type);
/// Claims the next stage. Gives what was granted.
Outcome<PropList> ReceivePlayerAchi(Player& player, int type);

/// Raises a badge by a level.
Outcome<> ReceivePlayerBadge(Player& player, int badge);
/// What all badges give together.
EnumArray<Attribute, float, kAttributeCount> BadgeTotals(const MainDataSave& data);

}  // namespace veyloran::social
