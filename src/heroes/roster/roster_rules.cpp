/*
 * Keeps an array of heroes sorted, and sorts it again when a snapshot of owners or levels differs
 * from the record.
 */
#include "heroes/roster/roster_rules.h"

#include <algorithm>
#include <utility>

namespace veyloran::heroes {
namespace {

PerHero<int> LevelsOf(const MainDataSave& data) {
  PerHero<int> levels;
  for (const HeroId hero : kAllHeroes) levels[hero] = data.Hero(hero).Grade;
  return levels;
}

}  // namespace

RosterOrder::RosterOrder(const MainDataSave& data) : SaveRH(data.HaveRole), levels_(LevelsOf(data)) {
  RoleCardSort(data);
}

HeroId RosterOrder::Beside(HeroId hero, int places) const {
  const auto place = std::ranges::find(SaveRoleCard, hero) - SaveRoleCard.begin();
  // Adding kHeroCount keeps a step back from going negative: from place 0, a step of -1 gives
  // kHeroCount - 1.
  return SaveRoleCard[(place + places + kHeroCount) % kHeroCount];
}

void RosterOrder::IsHave(const MainDataSave& data) {
  if (data.HaveRole != SaveRH) RoleCardSort(data);
}

void RosterOrder::IsGrade(const MainDataSave& data) {
  const PerHero<int> before = std::exchange(levels_, LevelsOf(data));
  if (levels_ != before) RoleCardSort(data);
}

void RosterOrder::RoleCardSort(const MainDataSave& data) {
  const auto first = SaveRoleCard.begin();
  const auto others =
      std::stable_partition(first, SaveRoleCard.end(), [&](HeroId hero) { return data.Owns(hero); });
  // Reversing before a stable sort turns ties round: A and B, both at level 10, come out as B, A.
  std::reverse(first, others);
  std::ranges::stable_sort(first, others, std::greater{}, [&](HeroId hero) { return data.Hero(hero).Grade; });
}

}  // namespace veyloran::heroes
