#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "record/attribute.h"
#include "record/prop_id.h"

namespace veyloran {

template <typename T>
using ByQuality = std::array<T, kQualityCount>;
template <typename T>
using ByKindAndVariant = std::array<std::array<T, 4>, 4>;

/// What a kind of equipment gives.
struct EquipmentNumbers {
  float base;       ///< Of its main attribute.
  float growth;     ///< For each strengthen level.
  float starBonus;  ///< For each star.
  AttributeAmount special;

  bool operator==(const EquipmentNumbers&) const = default;
};

/// The same in words, and the effect of its suit.
struct EquipmentTexts {
  std::string base, growth, starBonus, special, suit;

  bool operator==(const EquipmentTexts&) const = default;
};

/// Equipment and runes.
struct EquipmentTables {
  using enum Attribute;

  // What one step costs.
  static constexpr int ConsumeStrengthenStone = 49;
  static constexpr int ConsumeStrengthenBullion = 199;
  static constexpr int ConsumeRefineStone = 29;
  static constexpr int ConsumeStar = 3;

  /// Base value and growth of the main attribute, by kind.
  static constexpr std::array<ByQuality<float>, 4> EQBasicsAtt{{{121, 234, 415, 648, 930},
                                                                {265, 529, 926, 1529, 2200},
                                                                {121, 234, 415, 648, 930},
                                                                {200, 400, 600, 1000, 1400}}};
  static constexpr std::array<ByQuality<float>, 4> EQAddition{
      {{6, 12, 22, 32, 45}, {12, 25, 42, 72, 100}, {6, 12, 22, 32, 45}, {10, 20, 30, 50, 70}}};
  static constexpr ByQuality<float> EQStarAdd0{0, 0, 6, 10, 15};  ///< Star bonus of kinds 0 to 2.
  static constexpr ByQuality<float> EQStarAdd1{0, 0, 2, 3, 5};    ///< Star bonus of kind 3.
  /// The special attribute at the lowest quality.
  static constexpr ByKindAndVariant<AttributeAmount> EQSpecial{{
      {{{CritRate, 2}, {DamageIncrease, 2}, {AttackPercent, 5}, {EffectHit, 2}}},
      {{{DefencePercent, 5}, {HpPercent, 5}, {EffectResistance, 2}, {DamageReduction, 2}}},
      {{{HpPercent, 5}, {Dodge, 2}, {CritResistance, 2}, {DefencePercent, 5}}},
      {{{Accuracy, 2}, {Dodge, 2}, {AttackPercent, 5}, {SpeedPercent, 2}}},
  }};

  /// The effect of a three-piece suit; each "_" takes one of its numbers.
  static constexpr ByKindAndVariant<std::string_view> EQSuit{{
      {"额外增加自身攻击_%的真实伤害。", "暴击时, 额外对目标造成最大生命值的_%。",
       "战斗开始按防御20比_转换成攻击。", "造成的伤害额外加_%。"},
      {"受到伤害时, 反弹自身攻击的_%伤害。", "战斗时, 每个回合能量回复加_。", "回复生命值的效果提升_%。",
       "受到伤害时,有_%几率使攻击者眩晕2回合。(受效果属性影响)"},
      {"受到伤害时, _%几率给自身加个护盾,持续2回合。(护盾量为防御力的_%,受效果属性影响)。",
       "对敌人造成伤害时有_%几率眩晕, 持续1回合。(不可驱散,受效果属性影响)", "战斗时伤害减免提升_%。",
       "死亡复活_%生命值。"},
      {"受伤时有_%几率驱散所有方面效果。", "攻击产生暴击时,有_%几率扣除攻击者_点能量。(受效果属性影响)",
       "_%几率追加一次攻击。", "生命值按100比_转换成攻击力。"},
  }};
  struct SuitNumber {
    float base;
    float perQuality;
  };
  /// A suit's one or two numbers.
  static constexpr ByKindAndVariant<std::array<SuitNumber, 2>> EQSuitAtt{{
      {{{1.5F, 1.5F}, {1.5F, 1.5F}, {1, 1}, {8, 8}}},
      {{{10, 5}, {5, 5}, {20, 5}, {15, 5}}},
      {{{20, 10, 15, 10}, {15, 5}, {2, 2}, {10, 10}}},
      {{{2.5F, 2.5F}, {10, 5, 2, 3}, {20, 15}, {1, 1}}},
  }};

  /// The two numbers of a suit at its quality; the second is 0 for a suit that has only one.
  static constexpr std::array<float, 2> SuitNumbers(EquipmentId suit) {
    const auto& [first, second] = EQSuitAtt[suit.kind][suit.variant];
    const auto quality = static_cast<float>(suit.quality);
    return {first.base + first.perQuality * quality, second.base + second.perQuality * quality};
  }
  static EquipmentNumbers EQStrA2(EquipmentId piece);
  static EquipmentTexts EQStrA(EquipmentId piece);

  static constexpr std::array kHeroicRuneTypes{Attack,         CritRate,      EffectHit,   Accuracy,
                                               DamageIncrease, AttackPercent, SpeedPercent};
  static constexpr std::array kGuardianRuneTypes{
      Defence, Hp, CritResistance, EffectResistance, Dodge, DamageReduction, DefencePercent, HpPercent};
  /// The attributes that a rune of each kind can roll.
  static constexpr std::array<std::span<const Attribute>, 2> RuneType{kHeroicRuneTypes, kGuardianRuneTypes};
};

}  // namespace veyloran
