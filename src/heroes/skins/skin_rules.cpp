/*
 * Changes the skin a hero wears, and refuses one that is not owned or is already worn.
 */
#include "heroes/skins/skin_rules.h"

namespace veyloran::heroes {

Outcome<> ReceiveSSkin(Player& player, HeroLook look) {
  if (!player.IsHaveSkin(look) || player.AllCT(look.hero).InUeSkin == look.skin) return Refusal{};
  player.AllCT(look.hero).InUeSkin = look.skin;
  player.XMLFun.RoleXMLOne(look.hero);
  return {};
}

}  // namespace veyloran::heroes
