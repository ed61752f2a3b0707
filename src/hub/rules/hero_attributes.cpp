/*
 * Bonuses are booked as they arrive: each is added to the hero's record and its worth goes through
 * `AddPower` into the combat values. Nothing is recomputed from the sources later, so applying a
 * bonus twice counts it twice.
 */
#include "hub/rules/hero_attributes.h"

#include "hub/rules/account_bonuses.h"
#include "record/local_data.h"

namespace veyloran::attributes {

void AddPower(MainDataSave& data, HeroId hero, double power) {
  // The two sums must move together, or the player's total drifts away from the heroes' values.
  data.Hero(hero).CombatValue2 += power;
  data.MaxCombateValue2 += power;
}

void AddBonuses(MainDataSave& data, HeroId hero, const AttributeList& bonuses) {
  CharacterData& record = data.Hero(hero);
  for (const auto& [type, amount] : bonuses) {
    const Attribute raised = BaseAttributeOf(type);
    double added = amount;
    if (IsPercentBonus(type)) {
      const int percentage = static_cast<int>(type) - static_cast<int>(Attribute::AttackPercent);
      // With a base of 200, a 15 percent bonus adds 30. Bonuses gained earlier do not enlarge it,
      // since only the base is multiplied.
      added = record.AllBasicsAttribute[raised] * amount / 100;
      record.AllPerPlus[percentage] += amount;
      record.AllPerAttr[percentage] += added;
    }
    record.AllBonusAttribute[raised] += added;
    AddPower(data, hero, CVCa(raised, added));
  }
}

void Reset(MainDataSave& data, HeroId hero) {
  CharacterData fresh = CharacterData::Template(hero);
  fresh.CombatValue2 = data.Hero(hero).CombatValue2;
  data.Hero(hero) = fresh;
}

void BuildNewHero(MainDataSave& data, HeroId hero) {
  Reset(data, hero);
  CharacterData& record = data.Hero(hero);
  // Must come before `AddBonuses`, whose percentages are taken of these values.
  record.AllBasicsAttribute = LocalData::RoleBAttr[hero.group][record.Occu];
  for (int type = 0; type < kStoredAttributeCount; ++type)
    AddPower(data, hero, CVCa2(static_cast<Attribute>(type), record.AllBasicsAttribute[type]));
  AddBonuses(data, hero, AccountBonus(data));
}

}  // namespace veyloran::attributes
