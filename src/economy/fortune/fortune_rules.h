#pragma once

// Fortune tasks: published with a scroll, run by a hero for some hours, then claimed. A task's number is its
// position in `WelfareContent`.
#include <optional>
#include <string>
#include <vector>

#include "hub/rules/player.h"

namespace veyloran::economy {

inline constexpr int kMostFortuneTasks = 50;
inline constexpr int kFortuneTaskGrades = 4;
/// The crystal that redrawing one task costs.
inline constexpr int RefreshCry = 10;
inline constexpr Prop kFortuneSpeedUpPrice{props::kCrystal, 20};

/// In the order in which the board lists them.
enum class FortuneStage { Finished, Idle, Running };

FortuneStage FortuneStageOf(const FortuneTask& task, DateTime now);
constexpr Seconds FortuneDuration(const FortuneTask& task) { return Hours(task.grade + 1); }
/// The tasks' numbers, by stage and then in publishing order.
std::vector<int> FortuneOrder(const Player& player);
/// The claims from the player's welfare grade to the next; none at the top.
std::optional<int> WelfareNeed(const MainDataSave& data);
/// The odds of each task grade as the board states them, in percent.
std::array<int, kFortuneTaskGrades> ShownFortuneOdds(const MainDataSave& data);

// The board.

/// Publishes a task, which starts locked.
Outcome<> ReceiveWelfareAdd(Player& player);
/// Locks or unlocks a task; a lock protects it from the redraw.
void ReceiveWelfareLock(Player& player, int task);
int FortuneRedrawPrice(const MainDataSave& data);
/// Redraws every idle task that is not locked.
Outcome<> ReceiveWelfareRefresh(Player& player);

// Running a task.

/// The owned heroes who serve no task, in roster order.
std::vector<HeroId> FreeFortuneHeroes(const MainDataSave& data);
std::string FortuneConditionText(const FortuneTask& task);
Outcome<> MeetsFortuneCondition(const FortuneTask& task, const CharacterData& hero);
Outcome<> StartFortuneTask(Player& player, int task, std::optional<HeroId> hero);
Outcome<> SpeedUpFortuneTask(Player& player, int task);
/// Takes a finished task off the board, so the later ones get new numbers. Gives what was granted.
Outcome<PropList> ClaimFortuneTask(Player& player, int task);

}  // namespace veyloran::economy
