#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "record/attribute.h"
#include "record/gear.h"

namespace veyloran {

/// A hero's class; it indexes the per-class tables.
enum class HeroClass { Warrior, Tank, Assassin, Mage, Support };
inline constexpr int kHeroClassCount = 5;
inline constexpr int kAwakeningSteps = 10;
inline constexpr int kTopStar = 15;
inline constexpr int kTopTalent = 18;

/// For each slot, the store page on which the worn item lies.
using GearSlots = std::array<std::optional<int>, kGearSlotCount>;

/// The growth of one hero. The defaults are those of a hero just gained, before its attributes are added.
struct CharacterData {
  HeroClass Occu = HeroClass::Warrior;
  std::string_view Name;

  int Grade = 0;            ///< Level.
  int NowExperience = 0;    ///< Towards the next level.
  double CombatValue2 = 0;  ///< Accumulated by every attribute change, never recomputed.
  std::vector<int> HaveSkin = {0};
  int InUeSkin = 0;  ///< The skin in use.
  AttributeValues AllBasicsAttribute{};
  AttributeValues AllBonusAttribute{};  ///< Flat bonuses plus what the percentage bonuses added.
  GearSlots RoleEquipment{};
  int RoleStar = 1;
  int Talent = 0;
  std::array<bool, 4> CompleteTalent{};  ///< The filled item slots of the current talent step.
  std::vector<int> RoleAwakenType{};     ///< The option taken at each awakening: 0 attack, 1 defence, 2 HP.
  std::optional<EquipmentId> EquipmentSuit;  ///< The active three-piece suit.
  GearSlots RoleRune{};
  std::array<double, 4> AllPerPlus{};  ///< Percentage bonuses of attack, defence, HP and speed.
  std::array<double, 4> AllPerAttr{};  ///< What those percentages added.

  /// The record of `hero` before anyone owns it: its class and name, and the defaults.
  static CharacterData Template(HeroId hero);

  /// The combat value as shown: the whole part of `CombatValue2`.
  std::int64_t CombatValue() const { return static_cast<std::int64_t>(CombatValue2); }
  /// Base plus bonus.
  double Total(Attribute type) const { return AllBasicsAttribute[type] + AllBonusAttribute[type]; }
  int AwakeningCount() const { return static_cast<int>(RoleAwakenType.size()); }
  bool OwnsSkin(int skin) const { return std::ranges::find(HaveSkin, skin) != HaveSkin.end(); }

  bool operator==(const CharacterData&) const = default;
};

/// The templates of all heroes.
PerHero<CharacterData> HeroTemplates();

}  // namespace veyloran
