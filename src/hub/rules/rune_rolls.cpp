/*
 * Rolls a rune's attributes: the kind picks the pool of types, the grade sets how many are drawn
 * and from which band each value comes.
 */
#include "hub/rules/rune_rolls.h"

#include <algorithm>
#include <array>

#include "record/local_data.h"

namespace veyloran {
namespace {

constexpr int kMostAttributes = 4;

/// The draws of each grade, both ends included, and what a draw is divided by.
struct Bands {
  std::array<std::array<int, 2>, kQualityCount> byGrade;
  float divisor;
};
constexpr Bands kAttackOrDefence{{{{200, 1000}, {1010, 2000}, {2010, 3500}, {3510, 5000}, {5010, 7500}}}, 1};
constexpr Bands kHp{{{{600, 3000}, {3010, 6000}, {6010, 10500}, {10510, 15000}, {15010, 22500}}}, 1};
constexpr Bands kPercentBonus{{{{2, 20}, {21, 40}, {41, 70}, {71, 100}, {101, 150}}}, 10};
constexpr Bands kRate{{{{1, 10}, {11, 20}, {21, 35}, {36, 50}, {50, 75}}}, 10};

const Bands& BandsOf(Attribute type) {
  if (type == Attribute::Attack || type == Attribute::Defence) return kAttackOrDefence;
  if (type == Attribute::Hp) return kHp;
  return IsPercentBonus(type) ? kPercentBonus : kRate;
}

}  // namespace

AttributeList RuneAttri(Random& random, int kind, int grade) {
  const auto& types = LocalData::RuneType[kind == 0 ? 0 : 1];
  AttributeList attributes;
  // Grade 0 gives one attribute and grade 2 three; grades 3 and 4 both give four.
  for (int entry = 0; entry < std::min(grade + 1, kMostAttributes); ++entry) {
    // Types are drawn with replacement, so a rune can carry the same one twice.
    const Attribute type = types[random.Next(static_cast<int>(types.size()))];
    attributes.push_back({type, RanAttri(random, type, grade)});
  }
  return attributes;
}

float RanAttri(Random& random, Attribute type, int grade) {
  const Bands& bands = BandsOf(type);
  // A grade outside the table, even a negative one, uses the top band.
  const auto [low, high] = grade >= 0 && grade < kQualityCount ? bands.byGrade[grade] : bands.byGrade.back();
  // The upper bound is exclusive, hence the + 1. A percent bonus of grade 0 draws 2 to 20, which
  // gives 0.2 to 2.0.
  return static_cast<float>(random.Next(low, high + 1)) / bands.divisor;
}

}  // namespace veyloran
