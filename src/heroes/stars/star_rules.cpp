/*
 * Checks and buys a hero's next star. CardRoleUpStar repeats the check of CanGainStar before it
 * changes anything. Price, growth and bonus are looked up by the star being left, so the star is
 * raised only after them.
 */
#include "heroes/stars/star_rules.h"

#include <cmath>

#include "heroes/levels/level_rules.h"
#include "hub/rules/hero_growth.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {

Outcome<> CanGainStar(const Player& player, HeroId hero) {
  const int star = player.AllCT(hero).RoleStar;
  if (star >= kTopStar) return Refusal{kAllStarsReached};
  for (const Prop& part : StarPrice(hero, star))
    if (!player.Has(part)) return Refusal{part.id == props::kGold ? "金币不足" : "英雄碎片不足"};
  return {};
}

Outcome<> CardRoleUpStar(Player& player, HeroId hero) {
  if (const auto allowed = CanGainStar(player, hero); !allowed) return allowed;
  CharacterData& record = player.AllCT(hero);
  const int star = record.RoleStar;
  player.Spend(StarPrice(hero, star));
  for (const Attribute type : kGrowingAttributes) {
    const float rise = LevelGrowth(hero, star + 1)[type] - LevelGrowth(hero, star)[type];
    // Levels already gained are made up for: growth rising from 2.0 to 2.5 at Grade 40 adds 0.5 *
    // 40 = 20.
    const float base = rise * static_cast<float>(record.Grade);
    AddGrowth(player, hero,
              {type, base, std::trunc(PercentagePart(record, type, base)), StarBonus(hero, star)[type]});
  }
  ++record.RoleStar;
  ++player.data.AllStarRN;
  player.RoleXml(hero);
  return {};
}

}  // namespace veyloran::heroes
