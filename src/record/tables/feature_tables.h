#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "record/attribute.h"
#include "record/prop_id.h"

namespace veyloran {

/// Targets, thresholds and reward numbers of tasks, events and battle modes.
struct FeatureTables {
  // Tasks.
  /// The stage targets of each achievement.
  static constexpr std::array<std::array<int, 7>, 7> AchiC{{
      {10, 30, 70, 100, 150, 200, 300},
      {20, 50, 100, 200, 350, 600, 1000},
      {20, 50, 100, 200, 450, 600, 800},
      {30, 65, 100, 300, 500, 650, 750},
      {50, 100, 150, 300, 550, 750, 900},
      {20, 50, 100, 200, 450, 600, 800},
      {3, 7, 10, 12, 15, 18, 20},
  }};
  static constexpr std::array TaskRequirement{10, 6, 10, 5, 20};  ///< Of each main task, for each chapter.
  static constexpr std::array DailyTaskCount{1, 100, 1, 1, 1, 1, 1, 2, 1, 5, 5, 3, 10, 10, 3, 1};
  static constexpr std::array DailyTaskTrNum{5, 10, 15};  ///< Daily tasks that each chest needs.
  static constexpr std::array UnionTaskTarget{1, 1, 1, 1, 1};

  // Events and gifts.
  /// The goals of each seven-day ranking, highest first.
  static constexpr std::array<std::array<int, 5>, 7> SRNeedI{{
      {12000, 9000, 6000, 3500, 1500},
      {1000000, 800000, 500000, 300000, 100000},
      {5000, 4000, 2500, 1500, 500},
      {10000, 8000, 5000, 3000, 1000},
      {100, 80, 50, 30, 10},
      {70, 55, 40, 20, 10},
      {400, 300, 200, 100, 50},
  }};
  static constexpr std::array EightDayNum5{10, 3, 150, 5, 5, 2, 6};  ///< Targets of the eight-day tasks.
  static constexpr std::array EightDayCry3{50,  100, 150, 200,
                                           150, 450, 900, 1500};  ///< Its ad-coin milestones.
  /// The tokens that each of its exchanges takes; the last two take only two kinds.
  static constexpr std::array<std::array<int, 3>, 10> EightDayNum6{{{20, 20, 5},
                                                                    {30, 30, 8},
                                                                    {10, 10, 3},
                                                                    {35, 35, 10},
                                                                    {5, 5, 1},
                                                                    {15, 15, 5},
                                                                    {5, 5, 1},
                                                                    {15, 15, 5},
                                                                    {1, 1},
                                                                    {2, 2}}};
  static constexpr std::array GrowthBuyNum{10, 10, 15};  ///< Rows of each growth-fund page.
  static constexpr std::array FirstCry{15, 60, 350};     ///< Tiers of the first-purchase gift.
  static constexpr std::array TaskDispatchNum{4, 10, 17, 25, 35, 45, 70};    ///< Tiers of task dispatch.
  static constexpr std::array TaskDispatchNum1{2, 5, 7};                     ///< Its additional tiers.
  static constexpr std::array LimitedCry4{6, 30, 138, 240, 500, 650, 1000};  ///< Limited gifts' daily tiers.
  static constexpr std::array LimitedCry5{20, 68, 688, 988, 1388, 1888, 2588};  ///< Their weekly tiers.

  // Modes.
  /// The player level that each cavern group needs.
  static constexpr std::array CaverGrade{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130};
  static constexpr std::array RobberyGrade{35, 55, 75, 95, 115, 135};  ///< The same for each robbery pass.
  /// World boss damage tiers.
  static constexpr std::array NeedInjury{100000,  300000,  500000,  1000000,  2000000,
                                         3000000, 5000000, 8000000, 10000000, 30000000};
  static constexpr std::array<std::int64_t, 5> BossBloodInt{200000000, 400000000, 600000000, 800000000,
                                                            1000000000};

  // The chase. A table of four is by the fugitive's quality; its "Bouns" twin is added for every grade.
  static constexpr std::array ChaseNeedIntegral{500, 1000, 2000, 3000, 5000};  ///< Points of each milestone.
  /// A fugitive's base attributes, and the growth of its attack, defence and HP.
  static constexpr EnumArray<Attribute, float, kStoredAttributeCount> BattleC6_0{
      1920, 460, 100000, 5, 150, 0, 0, 0, 100, 20, 0, 0, 0, 50};
  static constexpr std::array<float, 3> BattleC6_1{200, 80, 1000};
  static constexpr std::array Integral{115, 135, 155, 175};  ///< Points.
  static constexpr std::array IntegralBouns{5, 15, 25, 35};
  static constexpr std::array BullionNum{110, 230, 420, 840};  ///< Gold, times the grade + 1.
  static constexpr std::array StrengNum{15, 20, 25, 30};       ///< Strengthening stones.
  static constexpr std::array StrengBouns{5, 10, 15, 20};
  static constexpr std::array RefineNum{3, 6, 9, 12};  ///< Refining stones.
  static constexpr std::array RefineBouns{2, 4, 6, 8};
  static constexpr std::array EQCionNum{10, 20, 30, 40};  ///< Equipment coins.
  static constexpr std::array EQCionBouns{5, 10, 15, 20};
  /// What the chase pays.
  static constexpr std::array RewardProp1{props::kGold,        props::kStrengthenStone,
                                          props::kRefineStone, props::kEquipmentCoin,
                                          props::StarStone(2), props::StarStone(3)};
  /// The eight-day event's tokens.
  static constexpr std::array RewardProp2{props::EventToken(0), props::EventToken(1), props::EventToken(2),
                                          props::EventToken(3), props::EventToken(4)};

  // The three trials: hero food, gold and buns.
  static constexpr std::array kTrialProps{props::HeroFood(0), props::HeroFood(1), props::HeroFood(2),
                                          props::HeroFood(3), props::kGold,       props::kBun};
  static constexpr std::array kTrialCounts{10, 20, 30, 25, 30, 35, 20, 25, 30, 30, 40, 50, 30000, 20000};
  /// What each trial pays, and how many.
  static constexpr std::array<std::span<const PropId>, 3> ExpPropType{
      std::span(kTrialProps).first(4), std::span(kTrialProps).subspan(4, 1), std::span(kTrialProps).last(1)};
  static constexpr std::array<std::span<const int>, 3> ExpPropNum{std::span(kTrialCounts).first(12),
                                                                  std::span(kTrialCounts).subspan(12, 1),
                                                                  std::span(kTrialCounts).last(1)};
};

}  // namespace veyloran
