#pragma once

// The adventure: 300 stages on three maps, won one after another. Stages and maps count from 0.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr std::array<std::string_view, 3> kAdventureMapNames{"火之地图", "水之地图", "土之地图"};
inline constexpr int kStagesPerMap = battle::kAdventureStages / kAdventureMapNames.size();

/// Only the next stage can be fought, and only while the player's level allows it.
Outcome<> CanChallengeStage(const Player& player, int stage);
/// The node of the next stage, if it can be fought and lies on `map`.
Outcome<int> LocateNextStage(const Player& player, int map);
/// Settles a fight for the next stage. Gives what was granted.
PropList ReceiveAdvenChall(Player& player, const battle::BattleResult& result);

}  // namespace veyloran::pve
