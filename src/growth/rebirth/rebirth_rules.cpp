/*
 * Works out and carries out the two trades of the hall. The candidate, refund and fragment lists
 * only read the save, while the two `Receive` functions check their conditions first and change
 * the player only once nothing can be refused. A rebirth depends on order: the refund and the
 * attributes to remove are derived from the hero's growth, so they are computed before that growth
 * is wiped.
 */
#include "growth/rebirth/rebirth_rules.h"

#include <algorithm>
#include <ranges>

#include "hub/rules/attribute_lists.h"
#include "hub/rules/hero_growth.h"

namespace veyloran::growth {
namespace {

/// Experience as food, paid out greatest first and listed smallest first. Less than the smallest is lost.
PropList AsFood(std::int64_t experience) {
  PropList food;
  for (int size = std::ssize(HeroTables::ExPropNum) - 1; size >= 0; --size) {
    // Each size is put in front of the larger ones. If the sizes were 100 and 1000, 2350
    // experience would give 3 small and 2 large, and the last 50 would be lost.
    food = PropList{{props::HeroFood(size), experience / HeroTables::ExPropNum[size]}} + food;
    experience %= HeroTables::ExPropNum[size];
  }
  return food.WithoutZeros();
}

/// Takes the levels out of the base values, and with them what the percentage bonuses made of them.
void RemoveLevelGrowth(Player& player, HeroId hero) {
  CharacterData& record = player.AllCT(hero);
  const GrowthValues perLevel = LevelGrowth(hero, record.RoleStar);
  for (const Attribute type : kGrowingAttributes) {
    const auto percentage = static_cast<size_t>(type);
    const double base = static_cast<double>(perLevel[type]) * record.Grade;
    // With 10 per level, level 20 and a 15 percent bonus, `base` is 200 and `share` 30, so the
    // hero's value drops by 230.
    const double share = record.AllPerPlus[percentage] * base / 100;
    record.AllBasicsAttribute[type] -= base;
    record.AllBonusAttribute[type] -= share;
    record.AllPerAttr[percentage] -= share;
    player.CMValue(hero, type, -(base + share));
  }
}

void RoleRebornHandle(Player& player, HeroId hero) {
  CharacterData& record = player.AllCT(hero);
  RemoveLevelGrowth(player, hero);
  player.AllRoleAttri0(hero, Negated(GrowthGained(hero, record)));
  // Must precede the reset of `RoleStar`: a hero of four stars takes 3 off the total, as the first
  // star is kept.
  player.data.AllStarRN -= record.RoleStar - 1;
  record.Grade = 0;
  record.NowExperience = 0;
  record.RoleStar = 1;
  record.Talent = 0;
  record.CompleteTalent = {};
  record.RoleAwakenType.clear();
}

}  // namespace

std::vector<HeroId> RebirthCandidates(const MainDataSave& data) {
  const auto level = [&](HeroId hero) { return data.Hero(hero).Grade; };
  std::vector<HeroId> heroes = data.OwnedHeroes();
  std::erase_if(heroes, [&](HeroId hero) { return level(hero) <= 0; });
  // The sort is stable, so heroes of equal level keep their order from `OwnedHeroes`.
  std::ranges::stable_sort(heroes, {}, level);
  return heroes;
}

PropList RebirthRefund(const MainDataSave& data, HeroId hero) {
  const PropList paid = GrowthPaid(hero, data.Hero(hero));
  return paid.OfClass(PropClass::Currency) + paid.OfClass(PropClass::Material) +
         AsFood(ExperienceFed(data.Hero(hero))) + paid.OfClass(PropClass::Item);
}

Outcome<> ReceiveRoleReborn(Player& player, HeroId hero) {
  if (!player.IsHaveRole(hero) || player.AllCT(hero).Grade <= 0) return Refusal{kNoHeroToRebirth};
  if (!player.Has(kRebirthPrice)) return Refusal{"水晶不足"};
  // Taken before the hero is reset, because afterwards there would be no growth left to refund.
  const PropList refund = RebirthRefund(player.data, hero);
  RoleRebornHandle(player, hero);
  // Refund and price go into one change of the holdings. The price had to be held beforehand; the
  // refund cannot pay for it.
  player.SaveAllXml(refund + -PropList{kRebirthPrice});
  player.RoleXml(hero);
  return {};
}

PropList HeldFragments(const MainDataSave& data) {
  PropList held;
  for (const PropId fragment : kAllHeroes | std::views::transform(PropId::Fragment)) {
    if (data.Count(fragment) > 0) held.Add(fragment, data.Count(fragment));
  }
  return held;
}

Outcome<PropList> ReceiveRArtifice(Player& player, const Prop& fragments) {
  // A negative count is refused, since negating it below would add fragments and take souls.
  if (fragments.count < 0 || !player.Has(fragments)) return Refusal{"请先选择炼化碎片"};
  PropList souls{{props::kSoul, kSoulsPerFragment * fragments.count}};
  player.SaveAllXml(-PropList{fragments} + souls);
  return souls;
}

}  // namespace veyloran::growth
