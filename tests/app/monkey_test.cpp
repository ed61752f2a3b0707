/*
 * Presses keys at random, first as a new player and then as a late one, where the presses must
 * also reach each window and overlay code. The second test strikes off what each round's printed
 * report names, and ends early once nothing is left.
 */
#include <set>

#include "hub/codes.h"
#include "platform/base/text.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

TEST(Monkey, DoesNoHarmToANewPlayer) { EXPECT_TRUE(TestGame().Play("login\n enter\n monkey 3000")); }

TEST(Monkey, ReachesEveryWindowAndOverlayOfALateGamePlayer) {
  constexpr int kMostRounds = 12;
  std::set<std::string> unreached;
  for (int i = 0; i < kWindowCount; ++i) unreached.insert("windows " + ToString(static_cast<WindowCode>(i)));
  for (int i = 0; i < kOverlayCount; ++i)
    unreached.insert("overlays " + ToString(static_cast<OverlayCode>(i)));

  // The round is also the seed, so a failing round can be repeated; what one round misses, a later
  // one may reach.
  for (int round = 1; round <= kMostRounds && !unreached.empty(); ++round) {
    TestGame game({.seed = static_cast<std::uint64_t>(round), .skipLogin = true});
    ASSERT_TRUE(game.Play("login\n enter\n include parts/veteran.drive\n include parts/strong-team.drive"));
    // Only a player without a guild sees its entry; the events that start on a Monday are open in the next
    // week.
    if (round % 2 == 0) {
      ASSERT_TRUE(game.Play("set MainCont1/Union/IsHaveUnion -1\n clock \"2027/06/14 10:00:00\""));
    }
    ASSERT_TRUE(game.Play("monkey 10000")) << "seed " << round;
    const std::string report = game.printed.str();
    for (const std::string_view line : Split(report, "\n")) {
      const auto words = Words(line);
      // A report line starts with its kind, followed by codes: "windows A B" strikes off "windows
      // A" and "windows B". The kind is also paired with itself, which matches no entry. An empty
      // line never gets as far as words.front().
      for (const std::string_view code : words) unreached.erase(fmt::format("{} {}", words.front(), code));
    }
  }
  EXPECT_TRUE(unreached.empty()) << Join(unreached, ", ");
}

}  // namespace
}  // namespace veyloran
