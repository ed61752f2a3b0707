#pragma once

#include <array>
#include <span>

#include "record/attribute.h"

namespace veyloran {

/// One attribute of a badge: `base` at level 1 and `growth` more at every further level.
struct BadgeBonus {
  Attribute type;
  float base;
  float growth;

  constexpr float At(int level) const { return base + growth * static_cast<float>(level - 1); }
};

/// The rows of `VipReward`.
enum class VipPrivilege {
  DailyPurchases,    ///< Of gold, and of buns.
  PurchaseCritRate,  ///< In percent.
  IdleHours,
  ExtraCastleReveals,   ///< That can be bought, above 30.
  ExtraMountainResets,  ///< Above 1.
  ChaseFights,
};

/// What strengthens every hero at once, and the VIP levels.
struct GrowthTables {
  using enum Attribute;

  /// The celestial spirit's grade bonuses, which come in turn.
  static constexpr std::array<AttributeAmount, 12> CSAttri{{{Attack, 35},
                                                            {Defence, 35},
                                                            {Hp, 100},
                                                            {CritRate, 0.15F},
                                                            {CritResistance, 0.15F},
                                                            {Accuracy, 0.15F},
                                                            {AttackPercent, 0.3F},
                                                            {DefencePercent, 0.3F},
                                                            {HpPercent, 0.3F},
                                                            {Dodge, 0.15F},
                                                            {EffectHit, 0.15F},
                                                            {EffectResistance, 0.15F}}};
  /// What each level of its skill gives.
  static constexpr std::array<AttributeAmount, 3> CSSillAttri{{{Attack, 350}, {Defence, 350}, {Hp, 1000}}};
  /// By skill level, the bad-luck count at which a level-up is certain.
  static constexpr std::array CSSillCom{10,  30,  50,  100,  150,  200,  300, 400,
                                        500, 700, 900, 1200, 1500, 1800, 2200};

  static constexpr int kBadgeCount = 11;
  static std::span<const BadgeBonus> BadgeAttri(int badge);

  /// What one level of each of the union's star lines gives.
  static constexpr std::array<AttributeAmount, 7> UnStarA{{{AttackPercent, 4},
                                                           {DefencePercent, 4},
                                                           {HpPercent, 4},
                                                           {Accuracy, 1},
                                                           {Dodge, 1},
                                                           {CritRate, 1},
                                                           {CritResistance, 1}}};
  /// What one sword-heart level gives.
  static constexpr std::array<AttributeAmount, 3> BreedAttri{{{Attack, 5}, {Defence, 5}, {Hp, 10}}};
  static constexpr int BreedEX = 77;  ///< The sword heart's step.
  /// Completing main-task chapter L gives the first L of these.
  static constexpr std::array<AttributeAmount, 8> MKAttri{{{Attack, 2000},
                                                           {Defence, 2000},
                                                           {Hp, 4500},
                                                           {CritRate, 1},
                                                           {CritResistance, 1},
                                                           {Accuracy, 1},
                                                           {Dodge, 1},
                                                           {Speed, 10}}};

  static constexpr int GradeComsure = 100;  ///< Stones for an artifact level.
  static constexpr int GCom1 = 50;          ///< Shards for a gem level.
  static constexpr int GCom2 = 100000;      ///< Gold for a gem level.

  /// VIP experience from each level to the next.
  static constexpr std::array VipNeedEX{60,    500,   1000,   2000,   5000,   10000,
                                        20000, 50000, 100000, 200000, 500000, 1000000};
  /// Each privilege by VIP level.
  static constexpr EnumArray<VipPrivilege, std::array<int, 13>, 6> VipReward{{{
      {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80},
      {4, 4, 8, 10, 12, 14, 16, 18, 20, 22, 25, 30, 35},
      {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
      {0, 0, 0, 0, 0, 5, 10, 15, 20, 25, 30, 35, 40},
      {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2},
      {40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100},
  }}};
};

}  // namespace veyloran
