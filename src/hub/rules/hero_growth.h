#pragma once

// What a hero's levels, stars, talents and awakenings give and cost. The hero view takes the steps one by
// one; the rebirth hall takes back their sums. The prices of a star and of a talent slot are in prices.h.

#include <array>
#include <cstdint>

#include "record/local_data.h"
#include "record/prop_list.h"

namespace veyloran {

// Levels and stars: the growth tables, `StarAttrAll` for hero group 0 and `StarAttriAll` for group 1.

inline constexpr std::array kGrowingAttributes{Attribute::Attack, Attribute::Defence, Attribute::Hp};
using GrowthValues = EnumArray<Attribute, float, kGrowingAttributes.size()>;

/// The base values that every level gives at `star`, 1 to 15.
GrowthValues LevelGrowth(HeroId hero, int star);
/// The bonus values that the step from `star`, 1 to 14, to the next gives.
GrowthValues StarBonus(HeroId hero, int star);

// Talents. A step from `talent` to the next trains four slots and then advances.

inline constexpr int kTalentSlots = 4;
inline constexpr Prop kTalentSlotPrice{props::kGold, LocalData::ConsumeTalentBullion};
inline constexpr Prop kTalentAdvancePrice{props::kGold, kTalentSlots* LocalData::ConsumeTalentBullion};

/// The hero level that advancing needs.
constexpr int TalentLevelNeed(int talent) { return 9 * talent; }
AttributeAmount TalentSlotGain(HeroClass heroClass, int talent, int slot);
/// What advancing adds to the hero for good; empty for a talent that works in battle.
AttributeList TalentAdvanceGain(HeroClass heroClass, int talent);

// Awakening. The choices are 0 attack, 1 defence and 2 HP.

inline constexpr int kAwakeningChoices = 3;
constexpr Prop AwakeningPrice(int choice) {
  return {std::array{props::kAttackOrb, props::kDefenceOrb, props::kHpOrb}.at(choice), 200};
}
constexpr AttributeAmount AwakeningGain(int choice) { return {LocalData::RoleAwakenType.at(choice), 10}; }

// The sums for a hero as it stands.

/// All the experience that it has been fed.
std::int64_t ExperienceFed(const CharacterData& record);
/// What its stars, talents and awakenings cost: gold, fragments, gems by tier and slot, then orbs.
PropList GrowthPaid(HeroId hero, const CharacterData& record);
/// The bonuses that they gave, one entry for each attribute. The base values are its level times
/// `LevelGrowth` at its star.
AttributeList GrowthGained(HeroId hero, const CharacterData& record);

}  // namespace veyloran
