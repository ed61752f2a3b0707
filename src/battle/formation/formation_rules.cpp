/*
 * Holds the rules for editing and judging a formation as free functions over the formation and the
 * player record, with no state of their own.
 */
#include "battle/formation/formation_rules.h"

#include <algorithm>

namespace veyloran::battle {

std::vector<HeroId> RoleCardSort(const MainDataSave& data) {
  std::vector<HeroId> heroes = data.OwnedHeroes();
  std::ranges::stable_sort(heroes, std::greater(), [&data](HeroId hero) { return data.Hero(hero).Grade; });
  return heroes;
}

Outcome<> TogglePlaced(Formation& formation, HeroId hero) {
  if (const auto position = formation.PositionOf(hero)) {
    formation.heroes[*position].reset();
    return {};
  }
  // An empty optional marks a free position, so with positions 0 and 2 taken the hero goes to 1.
  // When none is free, the refusal leaves the formation unchanged.
  auto* vacancy = std::ranges::find(formation.heroes, std::optional<HeroId>());
  if (vacancy == formation.heroes.end()) return Refusal{"上阵英雄已满"};
  *vacancy = hero;
  return {};
}

std::int64_t FormationPower(const MainDataSave& data, const Formation& formation) {
  std::int64_t power = 0;
  for (const auto& hero : formation.heroes) power += hero ? data.Hero(*hero).CombatValue() : 0;
  return power;
}

Outcome<> CanFight(const Formation& formation) {
  if (formation.HeroCount() == 0) return Refusal{"没有人物上阵, 请先设置上阵人物"};
  return {};
}

}  // namespace veyloran::battle
