#pragma once

// The five tasks of each chapter. Claiming the last of them finishes the chapter and strengthens every hero.
#include <string>

#include "economy/common/task_standing.h"
#include "hub/rules/player.h"

namespace veyloran::economy {

inline constexpr int kChapterTaskCount = LocalData::TaskRequirement.size();

/// The current chapter, or the last one once all are finished.
int ShownChapter(const MainDataSave& data);
TaskStanding ChapterTaskStanding(const Player& player, int task);
std::string ChapterTaskLabel(const Player& player, int task);
PropList ChapterTaskReward(int chapter, int task);
/// What the finished chapters add up to, in the order of `MKAttri`; without the kinds not gained yet.
AttributeList ChapterBonusGained(const MainDataSave& data);

/// Gives what was granted.
Outcome<PropList> ReceiveMTReceive(Player& player, int task);

}  // namespace veyloran::economy
