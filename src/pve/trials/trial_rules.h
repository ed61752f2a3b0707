#pragma once

// The trials: three kinds of twelve levels, won in order; one won level of each kind can be swept a day.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr int kTrialDailySweeps = 1;

/// The player level that opens a level, which counts from 0.
constexpr int TrialUnlockLevel(int level) { return 10 * level + 10; }
bool IsTrialWon(const MainDataSave& data, battle::mode::Trial trial);

Outcome<> CanChallengeTrial(const MainDataSave& data, battle::mode::Trial trial);
/// Settles a fight for a kind's next level; it costs no sweep. Gives what was granted.
PropList ReceiveExperimentChalleng(Player& player, int kind, const battle::BattleResult& result);
Outcome<PropList> SendExperimentSweep(Player& player, battle::mode::Trial trial);

}  // namespace veyloran::pve
