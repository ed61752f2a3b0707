#pragma once

#include <gtest/gtest.h>

#include "record/character_data.h"

namespace veyloran {

/// Expects equal attributes and combat values, but for the rounding of steps taken and taken back.
inline void ExpectSameStrength(const CharacterData& actual, const CharacterData& expected) {
  constexpr double kRounding = 0.05;
  for (int type = 0; type < kStoredAttributeCount; ++type) {
    EXPECT_NEAR(actual.AllBasicsAttribute[type], expected.AllBasicsAttribute[type], kRounding) << type;
    EXPECT_NEAR(actual.AllBonusAttribute[type], expected.AllBonusAttribute[type], kRounding) << type;
  }
  EXPECT_EQ(actual.AllPerPlus, expected.AllPerPlus);
  EXPECT_NEAR(actual.CombatValue2, expected.CombatValue2, 1);
}

}  // namespace veyloran
