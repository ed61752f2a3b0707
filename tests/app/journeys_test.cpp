/*
 * Makes a test of each .drive script in tests/journeys, so a new script there needs no change
 * here.
 */
#include "platform/base/text.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/journeys")) {
    if (entry.path().extension() == ".drive") names.push_back(entry.path().stem());
  }
  // Directory order is unspecified; sorting keeps the order of the tests stable.
  std::ranges::sort(names);
  return names;
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, Plays) {
  // Only scripts whose names start with "login" go through the login themselves.
  TestGame game({.skipLogin = !GetParam().starts_with("login")});
  EXPECT_TRUE(game.Play("include " + GetParam() + ".drive"));
}

// GoogleTest allows no hyphens in test names.
INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(JourneyNames()),
                         [](const auto& journey) { return ReplaceAll(journey.param, "-", "_"); });

}  // namespace
}  // namespace veyloran
