#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"
#include "support/folders.h"

namespace veyloran {

struct TestGameOutput {
  std::ostringstream printed;
};

/// The whole game in a temporary folder, for tests that mix script and C++. By default `enter` skips the
/// login scene.
///
///     TestGame game;
///     ASSERT_TRUE(game.Play("enter\n click 秘境"));
///     EXPECT_EQ(game.data().PgdCheck, 0);
class TestGame : public TestGameOutput, public drive::Driver {
 public:
  TestGame() : TestGame({.skipLogin = true}) {}
  explicit TestGame(Options options) : Driver(std::move(options), printed) {}

  /// `include` looks in tests/journeys.
  testing::AssertionResult Play(std::string_view script) {
    const auto ran = Run(script, SourceFolder() / "tests/journeys");
    return ran ? testing::AssertionSuccess() : testing::AssertionFailure() << ran.error();
  }
  MainDataSave& data() const { return game().record(); }
};

}  // namespace veyloran
