/*
 * Opens each panel by its own command, for a new and a late player, and checks that it can be left
 * again and that repeated visits do not keep memory. Both tests go through OpenAndLeave, which
 * plays the command and then presses the way out until the hub no longer shows the panel.
 */
#include "support/panels.h"

#include <malloc.h>

#include "hub/general_class.h"
#include "platform/base/text.h"
#include "support/test_game.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace veyloran {
namespace {

std::int64_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  // Large blocks that malloc maps directly are not part of uordblks, so hblkhd is added.
  return static_cast<std::int64_t>(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

class EveryPanel : public testing::TestWithParam<std::string>, public TestGame {
 public:
  void SetUp() override { ASSERT_TRUE(Play("enter\n set MainCont0/MainIn/MainGrade 30")); }

  static bool IsWindow() { return GetParam().starts_with("open"); }
  static std::string_view Code() { return Words(GetParam())[1]; }

  // A window counts as open while the hub is anywhere but Home; an overlay is looked up by the
  // code in the command's second word.
  bool IsOpen() const {
    const AllInterGain& registry = hub().AllGain;
    return IsWindow() ? registry.JionName != WindowCode::Home : registry.IsOpen(*ParseOverlayCode(Code()));
  }

  // Returns the first failed script, or "it stays open" if four presses were not enough. Overlay
  // C0 is left by a click on its key instead of back.
  testing::AssertionResult OpenAndLeave(double seconds) {
    constexpr int kMostPressesToLeave = 4;
    auto played = Play(fmt::format("{}\n wait {}", GetParam(), seconds));
    for (int press = 0; played && press < kMostPressesToLeave && IsOpen(); ++press) {
      played = Play(GetParam() == "overlay C0" ? "click 活动" : "back");
    }
    return played && IsOpen() ? testing::AssertionFailure() << "it stays open" : played;
  }
};

TEST_P(EveryPanel, OpensForANewAndALateGamePlayerAndHasAWayOut) {
  ASSERT_TRUE(OpenAndLeave(1.5));
  ASSERT_TRUE(Play("expect-saved\n include parts/veteran.drive"));
  ASSERT_TRUE(OpenAndLeave(1.5));
  EXPECT_TRUE(Play("expect-saved"));
}

TEST_P(EveryPanel, AHundredVisitsDoNotGrowMemory) {
  // Less than the smallest node a visit; the rest is particles in flight and lists that keep their capacity.
  constexpr std::int64_t kSlack = 100 * sizeof(Node);
  ASSERT_TRUE(Play("include parts/veteran.drive"));
  const auto heapAfter = [this](int visits) {
    for (int visit = 0; visit < visits && !HasFailure(); ++visit) EXPECT_TRUE(OpenAndLeave(0));
    Wait(5);
    return HeapInUse();
  };
  // The first 30 visits are a warm-up whose reading is dropped, so that what is allocated once
  // does not count as growth. The next 30 give the baseline for the hundred.
  heapAfter(30);
  const std::int64_t before = heapAfter(30);
  EXPECT_LT(heapAfter(100) - before, kSlack);
}

INSTANTIATE_TEST_SUITE_P(, EveryPanel, testing::ValuesIn(OpeningCommands()),
                         [](const auto& command) { return ReplaceAll(command.param, " ", "_"); });

}  // namespace
}  // namespace veyloran
