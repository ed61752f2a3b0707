#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/test_game.h"

namespace veyloran {
namespace {

/// Lets a driver in another process press keys at random, and kills it as the `writes`-th file of the slot is
/// being written or has just been put in place: most often between two files of one action.
void PlayUntilKilled(const Path& dataFolder, int seed, int writes) {
  const Path script = dataFolder / "monkey.drive";
  ASSERT_TRUE(WriteFileAtomically(script, "enter\nmonkey 1000000"));
  const int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(inotify_add_watch(watch, (dataFolder / "SaveXml/Q0").c_str(), IN_CREATE | IN_MOVED_TO), 0);

  std::vector<std::string> words{InstallFolder() / "bin/veyloran-drive",
                                 "--skip-login",
                                 "--data-dir",
                                 dataFolder,
                                 "--seed",
                                 std::to_string(seed),
                                 script};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ), 0);

  constexpr int kPatience = 120'000;  // milliseconds
  alignas(inotify_event) std::array<char, sizeof(inotify_event) + 32> oneEvent;
  pollfd pending{watch, POLLIN};
  for (int seen = 0; seen < 2 * writes + seed % 2 && poll(&pending, 1, kPatience) > 0; ++seen) {
    if (read(watch, oneEvent.data(), oneEvent.size()) <= 0) break;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(watch);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended before it was killed";
}

TEST(Kill, WhileSavingAlwaysLeavesASlotThatLoadsAndPlays) {
  const TemporaryFolder folder;
  const drive::Driver::Options options{.dataFolder = folder.path(), .skipLogin = true};
  ASSERT_TRUE(TestGame(options).Play("enter\n include parts/veteran.drive"));
  const int firstSeed = 1 + 100 * GTEST_FLAG_GET(random_seed);  // --gtest_random_seed gives other moments
  Random moments(firstSeed);
  for (int seed = firstSeed; seed < firstSeed + 12; ++seed) {
    PlayUntilKilled(folder.path(), seed, moments.Next(1, 60));
    ASSERT_TRUE(TestGame(options).Play("enter\n expect-saved\n monkey 40")) << "seed " << seed;
  }
}

}  // namespace
}  // namespace veyloran
