#pragma once

#include "battle/battle_record.h"
#include "battle/encounter.h"

namespace veyloran::battle {

/// Where a lone enemy stands, and whose portrait a made-up opponent shows.
inline constexpr int kMiddleSlot = 2;
/// The world boss's index among the bosses, and the HP with which it enters every fight.
inline constexpr int kWorldBoss = kUnionBosses;
inline constexpr int kWorldBossHp = 500'000'000;

/// Puts the player's formation on the own side, at full HP.
void OwnAssignment1(BattleSetup& setup, const Formation& formation, const MainDataSave& data);

/// Puts an encounter that `Exists` on the enemy side. The awakening trial copies the own side, so that comes
/// first.
void EnInfor1(BattleSetup& setup, const Encounter& encounter, const MainDataSave& data);

/// Puts the arena's opponent of `rank` on a side.
void EnemyInfor5_0(BattleSetup& setup, Side side, int rank);

/// The max HP with which a fugitive is found and fights.
double FugitiveMaxHp(int quality, int grade);

}  // namespace veyloran::battle
