#pragma once

// The progress counters. Each stops at its target and tells whether it moved, so that `Player` can save it.

#include <cstdint>

#include "hub/rules/tasks.h"
#include "record/main_data_save.h"

namespace veyloran::counters {

bool Advance(MainDataSave& data, DailyTask task, std::int64_t amount);
bool Advance(MainDataSave& data, Achievement achievement, std::int64_t amount);
bool Advance(MainDataSave& data, ChapterTask task, std::int64_t amount);
bool Advance(MainDataSave& data, GuildTask task, std::int64_t amount);
/// Only while the ranking runs. A negative amount lowers the score, also below 0.
bool Advance(MainDataSave& data, RankingScore score, std::int64_t amount);
/// Only while the eight-day event runs.
bool Advance(MainDataSave& data, EightDayTask task, std::int64_t amount);

/// Spent crystal earns the eight-day event's dice.
inline constexpr int kCrystalPerDie = 500;
bool EarnDice(MainDataSave& data, std::int64_t crystalSpent);

/// What the task needs in the current chapter.
int ChapterTarget(const MainDataSave& data, ChapterTask task);
/// Whether today is one of the ranking's seven days.
bool RankingRuns(const MainDataSave& data);

}  // namespace veyloran::counters
