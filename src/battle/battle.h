#pragma once

#include <string>
#include <vector>

#include "battle/battle_record.h"
#include "battle/encounter.h"
#include "platform/base/date_time.h"
#include "platform/base/random.h"
#include "platform/base/result.h"
#include "record/prop_list.h"

namespace veyloran::battle {

/// A mode's request: `{mode::Cave{group, cave}, formation}`.
struct BattleRequest {
  Encounter encounter;
  Formation formation;
};

/// What a mode gets back. The reward is fixed before the fight; whether a defeat earns it is the mode's
/// business.
struct BattleResult {
  LineUp lineUp = LineUp::Unused;
  bool victory = false;
  PropList reward;
  PropList cost;      ///< The cavern's buns, as a negative count.
  double damage = 0;  ///< Dealt by the player's side, less the healing done by the enemy in the middle slot.
  int chasePoints = 0;     ///< Only of the chase.
  int castleReward = 0;    ///< Only of the castle, which has it in place of `reward`.
  BattleRecord SendInfor;  ///< For the playback.

  /// The result vector: line-up number, "0" victory or "1" defeat, and the mode's own fields.
  std::vector<std::string> SendCond() const;
};

/// Computes a whole battle. It grants nothing and saves nothing; its one change to `data` is that an
/// adventure battle, won or lost, banks its experience in `AdventureEXAdd`. Fails, changing nothing, for a
/// formation without heroes and for an encounter that does not exist.
Result<BattleResult> ReceiveBattle(const BattleRequest& request, MainDataSave& data, Random& random,
                                   DateTime now);

}  // namespace veyloran::battle
