#pragma once

#include <array>

#include "record/feature_entries.h"

// The arena holds no other players: each rank from 1 to 9999 has its own made-up opponent.
namespace veyloran::battle {

/// The number from which a rank's opponent derives: 0 for rank 9999, 9998 for rank 1.
constexpr int ArenaStrength(int rank) { return 9999 - rank; }

/// The five heroes of a strength number.
std::array<HeroId, kFormationSize> EnemyInfor5_4(int strength);

/// The ladder's row for a rank.
ArenaOpponent EnemyInfor5_3(int rank);

/// The ten rows around the player's rank, best first. After a victory the arena stores those of the rank held
/// during the battle: `data.PKPlayer = EnemyRole(data.PKNowRanking)`. A new player's are those of rank 10000.
std::array<ArenaOpponent, 10> EnemyRole(int playerRank);

}  // namespace veyloran::battle
