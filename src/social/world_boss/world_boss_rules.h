// The world boss: every fight, won or lost, adds its damage to the day's, which unlocks rewards.
#pragma once

#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::social {

Outcome<> CanFightWorldBoss(const MainDataSave& data);
/// Settles a fight, which itself grants nothing.
void ReceiveWorldBChall(Player& player, const battle::BattleResult& result);

/// What the boss pays in: badge items, the spirit's orbs, stars and shards, and gold.
PropList WorldBossSpoils(int badges, int orbs, int stars, int shards, int gold);
/// The reward for the damage `NeedInjury[tier]`.
PropList WorldBossDamageReward(int tier);
/// Claims it. Gives what was granted.
Outcome<PropList> ReceiveWorldBAdd(Player& player, int tier);

}  // namespace veyloran::social
