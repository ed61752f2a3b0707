#pragma once

// When rewards and modes are reached: the features, the red dots and the daily reset go by the same numbers.

#include "record/feature_entries.h"

namespace veyloran {

// Modes.

/// How many stages of the adventure map the player level opens.
constexpr int OpenAdventureStages(int playerLevel) { return 2 * playerLevel + 2; }
/// The wins of a day that arena reward 0 to 4 needs.
constexpr int ArenaWinsFor(int reward) { return 2 * reward + 2; }
/// The world boss's red dot calls for a fight during this hour.
inline constexpr int kWorldBossHour = 20;
/// The weekly duel takes wagers until the end of this hour.
inline constexpr int kLastWagerHour = 18;
/// The round of the weekly duel that is fought on a day: 0 on Thursday to 3 on Sunday.
constexpr std::optional<int> DuelRoundOn(Weekday day) {
  if (day == Weekday::Sunday) return 3;
  if (day < Weekday::Thursday) return std::nullopt;
  return static_cast<int>(day) - static_cast<int>(Weekday::Thursday);
}
inline constexpr int kGuildBossCount = 6;
constexpr double GuildBossHp(int boss) { return (boss + 1) * 10'000'000.0; }

// Tasks and events. Rows and milestones count from 0.

/// Whether a fortune task's reward can be claimed.
constexpr bool IsFinished(const FortuneTask& task, DateTime now) {
  if (task.state == FortuneTask::State::Running) return task.end && *task.end <= now;
  return task.state == FortuneTask::State::SpedUp;
}
/// The login days that a row of the growth fund needs.
constexpr int GrowthFundDays(int page, int row) { return 1 + 20 * page + 2 * row; }
/// The spins made that a milestone of the roulette needs.
constexpr int RouletteSpinsFor(int milestone) { return 2 * milestone + 2; }
/// The login days that a chest of the half-month gift needs.
constexpr int HalfMonthDaysFor(int chest) { return 3 * chest + 3; }
/// The limited gifts' level page has fewer rows than the record has flags for it.
inline constexpr int kLevelGiftRows = 12;
constexpr int LevelGiftLevel(int row) { return 10 * (row + 1); }
/// The eight-day shop has one good fewer than the record has counters for it.
inline constexpr int kEightDayGoods = 21;

}  // namespace veyloran
