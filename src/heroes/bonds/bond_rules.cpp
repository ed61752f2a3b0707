/*
 * Activates one bond at a time, adding its bonus to the heroes and then recording it; the stars
 * are a threshold and are not spent.
 */
#include "heroes/bonds/bond_rules.h"

#include "hub/rules/account_bonuses.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {

Outcome<> CardRoleFetters(Player& player, int bond) {
  if (bond != player.data.RoleFetters + 1 || bond >= kBondCount) return Refusal{"需先激活上一个羁绊"};
  if (player.data.AllStarRN < BondStars(bond)) return Refusal{"星星数不足无法激活"};
  player.AllRoleAttri1({BondBonus(bond)});
  player.data.RoleFetters = bond;
  player.SaveHeroes();
  return {};
}

}  // namespace veyloran::heroes
