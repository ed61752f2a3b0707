/*
 * Turns unspent power into sword-heart levels: BreeWNextCV sums the power already spent, and the
 * loop adds the need of one level after another until the rest falls short.
 */
#include "heroes/sword_heart/sword_heart_rules.h"

#include "hub/rules/account_bonuses.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {

std::int64_t SwordHeartGain(const MainDataSave& data) { return data.MaxCombateValue() - data.BreeWNextCV; }

Outcome<int> BreeWUpGrade(Player& player) {
  MainDataSave& data = player.data;
  int levels = 0;
  // A gain of 250 against needs of 100, 120 and 140 buys two levels and leaves 30.
  for (; SwordHeartGain(data) >= SwordHeartNeed(data.BreeWGrade); ++levels)
    data.BreeWNextCV += SwordHeartNeed(data.BreeWGrade++);
  if (levels == 0) return Refusal{"战力不足"};
  player.AllRoleAttri1(SwordHeartBonus(levels));
  player.SaveHeroes({Main0::MainIn, Main0::BreeW});
  return levels;
}

}  // namespace veyloran::heroes
