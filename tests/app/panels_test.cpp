#include "support/panels.h"

#include "hub/general_class.h"
#include "platform/base/text.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

class EveryPanel : public testing::TestWithParam<std::string> {};

TEST_P(EveryPanel, OpensForANewAndALateGamePlayerAndHasAWayOut) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n set MainCont0/MainIn/MainGrade 30"));
  AllInterGain& registry = game.hub().AllGain;
  const std::string code(Words(GetParam())[1]);
  const bool isWindow = GetParam().starts_with("open");
  if (!(isWindow ? registry.IsRegistered(*ParseWindowCode(code))
                 : registry.IsRegistered(*ParseOverlayCode(code))))
    GTEST_SKIP();

  for (const char* growth : {"", "include parts/veteran.drive"}) {
    ASSERT_TRUE(game.Play(growth));
    ASSERT_TRUE(game.Play(GetParam() + "\n wait 1.5"));
    const auto isOpen = [&] {
      return isWindow ? registry.JionName != WindowCode::Home : registry.IsOpen(*ParseOverlayCode(code));
    };
    for (int press = 0; press < 4 && isOpen(); ++press) {
      ASSERT_TRUE(game.Play(GetParam() == "overlay C0" ? "click 活动" : "back"));
    }
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(game.Play("expect-saved"));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryPanel, testing::ValuesIn(OpeningCommands()),
                         [](const auto& command) { return ReplaceAll(command.param, " ", "_"); });

}  // namespace
}  // namespace veyloran
