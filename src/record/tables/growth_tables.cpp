/*
 * Keeps the attribute rows of the 11 badges and hands out one badge's rows as a read-only view;
 * BadgeBonus::At turns a row into the amount at a given level.
 */
#include "record/tables/growth_tables.h"

#include <vector>

namespace veyloran {

std::span<const BadgeBonus> GrowthTables::BadgeAttri(int badge) {
  // Built on the first call and shared by every later one, so a returned span stays valid until
  // the program ends. The rows are vectors because a badge has from 3 to 6 of them. A row {Attack,
  // 280, 80} gives 280 + 80 * 2 = 440 at level 3.
  static const std::array<std::vector<BadgeBonus>, kBadgeCount> kBadges{{
      {{Attack, 280, 80},
       {Defence, 210, 60},
       {Hp, 520, 150},
       {AttackPercent, 2.8F, 0.8F},
       {CritRate, 1.4F, 0.4F},
       {LifeSteal, 1.1F, 0.1F}},
      {{Attack, 280, 80},
       {Defence, 210, 60},
       {Hp, 520, 150},
       {DefencePercent, 2.8F, 0.8F},
       {HpPercent, 2.8F, 0.8F},
       {CritResistance, 1.4F, 0.4F}},
      {{Attack, 280, 80},
       {Defence, 210, 60},
       {Hp, 520, 150},
       {Dodge, 1.4F, 0.4F},
       {DamageReduction, 1.4F, 0.4F},
       {LifeSteal, 1.1F, 0.1F}},
      {{Attack, 280, 80}, {AttackPercent, 2.8F, 0.8F}, {DefencePercent, 1.3F, 0.5F}},
      {{Defence, 100, 30}, {Hp, 300, 90}, {DefencePercent, 1.5F, 0.5F}, {HpPercent, 1.5F, 0.5F}},
      {{Attack, 280, 80},
       {Defence, 210, 60},
       {Hp, 520, 150},
       {AttackPercent, 2.8F, 0.8F},
       {DefencePercent, 2.8F, 0.8F},
       {HpPercent, 2.8F, 0.8F}},
      {{Attack, 120, 110}, {AttackPercent, 1.5F, 0.5F}, {HpPercent, 1, 0.5F}},
      {{Attack, 320, 120},
       {AttackPercent, 1.2F, 1},
       {CritRate, 1.3F, 0.5F},
       {CritResistance, 1.3F, 0.5F},
       {DamageIncrease, 1, 0.5F}},
      {{Attack, 600, 60}, {Hp, 1200, 120}, {AttackPercent, 1.5F, 0.5F}, {HpPercent, 1.5F, 0.5F}},
      {{Accuracy, 10, 5}, {Hp, 600, 500}, {HpPercent, 2, 1}},
      {{Dodge, 9, 3}, {DamageReduction, 1, 0.5F}, {DefencePercent, 2, 1}},
  }};
  // at() throws std::out_of_range for a badge below 0 or above 10.
  return kBadges.at(badge);
}

}  // namespace veyloran
