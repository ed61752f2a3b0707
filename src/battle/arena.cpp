/*
 * Derives arena opponents by arithmetic alone, so a rank shows the same heroes and power every
 * time and nothing about them needs storing.
 */
#include "battle/arena.h"

#include <algorithm>

namespace veyloran::battle {

std::array<HeroId, kFormationSize> EnemyInfor5_4(int strength) {
  const HeroId first = kAllHeroes[strength % kHeroCount];
  std::array<HeroId, kFormationSize> heroes{first};
  for (int slot = 1, running = first.index; slot < kFormationSize; ++slot) {
    // The stride grows by one per slot: strength 13 adds 4, 5, 6 and 7. Each full kHeroCount
    // passed may lift the group, which is capped at 1.
    running += strength % 10 + slot;
    const int group = std::min(first.group + running / kHeroCount % 2, 1);
    heroes[slot] = {group, running % RoleNum[group]};
  }
  return heroes;
}

ArenaOpponent EnemyInfor5_3(int rank) {
  const int strength = ArenaStrength(rank);
  ArenaOpponent row{.rank = rank, .name = "竞技排名" + std::to_string(rank), .power = 45634 + 800 * strength};
  std::ranges::copy(EnemyInfor5_4(strength), row.heroes.begin());
  return row;
}

std::array<ArenaOpponent, 10> EnemyRole(int playerRank) {
  constexpr int kRowsAbove = 7, kLastWindow = 9990;
  std::array<ArenaOpponent, 10> rows;
  // Rank 5 would start at -2 and shows 1 to 10; rank 10000 would start at 9993 and shows 9990 to
  // 9999.
  int rank = std::clamp(playerRank - kRowsAbove, 1, kLastWindow);
  for (ArenaOpponent& row : rows) row = EnemyInfor5_3(rank++);
  return rows;
}

}  // namespace veyloran::battle
