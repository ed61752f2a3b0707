#pragma once

#include <string>
#include <vector>

#include "battle/battle_record.h"
#include "battle/steps.h"
#include "platform/base/random.h"
#include "record/formation.h"

// One set of rules, run live or from a record. The line-up number decides the enemy's start bonuses.
namespace veyloran::battle {

/// Computes a battle, drawing every chance outcome from `random`.
BattleRecord Fight(const BattleSetup& setup, LineUp lineUp, Random& random);

/// A battle as there is to watch it.
struct Replayed {
  std::vector<Step> steps;
  /// Empty when the steps lead to the record's own result. Otherwise the round and the reason: the steps stop
  /// before the first one that disagrees (there may be none), and the playback then ends as a skip does.
  std::string disagreement;
};

/// Runs the rules again with the recorded outcomes. `record` comes from `Fight` or `NeedInfor`.
Replayed Replay(const BattleRecord& record, LineUp lineUp);

/// The player's formation in a battle: what is stored after a fight.
Formation OwnFormation(const BattleSetup& setup);

}  // namespace veyloran::battle
