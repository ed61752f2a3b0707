#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "hub/rules/player.h"

namespace veyloran {

/// A Wednesday morning.
inline constexpr DateTime kTestMorning(2027, 6, 9, 10, 0, 0);

/// What a `TestPlayer` lives on.
struct TestPlayerParts {
  TestPlayerParts(DateTime now, std::uint64_t seed);

  TemporaryFolder folder;
  SlotFolder slot;
  Clock testClock;
  Random dice;
  MainDataSave record;
  XMLFun writer;
};

/// A new player in a temporary slot, with a set clock and seeded dice. A save that fails fails the test.
///
///     TestPlayer player;
///     player.data.MainGrade = 30;
///     player.Give("0_1*5000%8_0_3*1");
///     ASSERT_TRUE(SweepMountain(player));
///     EXPECT_TRUE(player.IsSaved());
class TestPlayer : private TestPlayerParts, public Player {
 public:
  explicit TestPlayer(DateTime now = kTestMorning, std::uint64_t seed = 1);
  /// With the test's own dice, such as a `ScriptedRandom`; creating the slot takes none of their draws.
  explicit TestPlayer(Random& random, DateTime now = kTestMorning);

  using TestPlayerParts::slot;
  void SetTime(DateTime now) { testClock.Set(now); }
  void Wait(Seconds span) { testClock.Advance(span); }

  /// Grants a prop list of any classes, then saves the whole record with whatever the test has set in it.
  void Give(std::string_view props);
  /// Saves the whole record, so that `IsSaved` speaks only of what follows.
  void SaveAll();

  /// The slot as the next start of the game would load it.
  MainDataSave Reloaded() const;
  /// Whether that equals the record in memory; if not, names the first difference.
  testing::AssertionResult IsSaved() const;
};

}  // namespace veyloran
