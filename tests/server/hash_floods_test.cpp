#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "platform/base/text.h"
#include "support/crowd.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::AnyOf;
using testing::Gt;
using testing::StartsWith;

constexpr int kInFlight = 1100;
constexpr int kRounds = 6;

/// A flood of one command that must hash, each answered and asked again at once.
struct Flood {
  const char* name;
  const char* command;
  /// Whether a login to a known account may be told that the hasher is busy meanwhile.
  bool busy;
};

class HashFloods : public testing::TestWithParam<Flood> {};

// Behind any number of commands that hash, commands that do not hash are answered, within 3 s however busy
// the machine, and so are logins, at once too when the hasher has a second of work; the hashes of those that
// have left are not taken. How fast a chat read is answered meanwhile is measured by the benchmarks.
TEST_P(HashFloods, LeaveEveryCallItsAnswer) {
  ASSERT_GE(RaiseFileLimit(), kInFlight + 200u);
  ServerProcess server(4096);
  ASSERT_NE(server.port(), 0);
  Settings& settings = server.settings;
  settings.Set("backend.time_limit", 5);
  // One account logs in again and again; the other's id reads the chat, and its name is guessed at.
  for (const char* account : {"1=player0000=password1=13800000000", "1=player0001=password1=13800000001"}) {
    CallBackend(settings, "CreateUser", account);
  }
  const std::string reader = CallBackend(settings, "CreateUser", "0=player0001=password1");
  ASSERT_THAT(reader, StartsWith("0#"));
  const std::string chatRead = fmt::format("{}=3=0=-1", Split(reader, "#").at(1));
  // What it holds open with no connection but those of its last calls, which it may still read on.
  const size_t idleDescriptors = server.OpenDescriptors();

  Crowd crowd(server.port(),
              RunningStandIn::CallRequest(settings, "CreateUser",
                                          fmt::format(R"({{"Send":"{}"}})", GetParam().command)),
              kInFlight, {.renewed = true});
  // The flood is under way once each of its connections has, on average, been answered.
  ASSERT_TRUE(WaitFor([&] { return crowd.Count().Replies() > kInFlight; }))
      << crowd.Count().Replies() << " replies to the crowd";
  const int repliesBefore = crowd.Count().Replies();
  std::string times;
  const auto start = SteadyClock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_until(start + round * 1s);
    std::string login;
    const auto loginTook =
        Timed([&] { login = CallBackend(settings, "CreateUser", "0=player0000=password1"); });
    EXPECT_LT(loginTook, 3s) << "round " << round;
    if (GetParam().busy) {
      EXPECT_THAT(login, AnyOf(StartsWith("0#"), "-520")) << "round " << round;
    } else {
      EXPECT_THAT(login, StartsWith("0#")) << "round " << round;
    }
    const auto readTook =
        Timed([&] { EXPECT_THAT(CallBackend(settings, "AllRead2", chatRead), StartsWith("1#")); });
    EXPECT_LT(readTook, 3s) << "round " << round;
    times += fmt::format(" {:.2f} {:.2f}", std::chrono::duration<double>(loginTook).count(),
                         std::chrono::duration<double>(readTook).count());
  }
  fmt::print("logins and chat reads in turn, seconds:{}\n", times);
  // It was a flood, all along.
  EXPECT_THAT(crowd.Count().Replies() - repliesBefore, Gt(kInFlight));
  crowd.Stop();
  // The server sees the crowd's peers leave only as it reads their sockets, which on a busy machine may take
  // a while: until then their hashes are awaited, and may be hashed and hold the queue. It closes each as it
  // sees it leave.
  ASSERT_TRUE(WaitFor([&] { return server.OpenDescriptors() <= idleDescriptors; }))
      << server.OpenDescriptors() << " descriptors open, of " << idleDescriptors << " before the crowd";
  // From then on what the crowd left queued is dropped, not hashed: a login finds room at once, and is
  // answered once every job queued ahead of it has been taken, while the server takes far less of the cores
  // than the second of work for each hashing thread that the queue held.
  const int hashingThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
  const double cpuBefore = server.CpuSeconds();
  EXPECT_THAT(CallBackend(settings, "CreateUser", "0=player0000=password1"), StartsWith("0#"));
  const double cpuAfter = server.CpuSeconds();
  fmt::print(
      "after the crowd left, a login and what was under way took {:.2f} s of the cores, of {} s queued\n",
      cpuAfter - cpuBefore, hashingThreads);
  EXPECT_LT(cpuAfter - cpuBefore, 0.5 * hashingThreads);
}

// Those that hash keep the hashing cores busy, and those that are refused busy keep coming at once.
INSTANTIATE_TEST_SUITE_P(, HashFloods,
                         testing::Values(Flood{"LoginsToAccountsThatDoNotExist", "0=nobody123=password1",
                                               false},
                                         Flood{"WrongPasswords", "0=player0001=wrongpass1", true},
                                         Flood{"Registrations", "1=player9999=password1=1", true},
                                         Flood{"IdentityBinds", "3=player0001=wrongpass1=1", true}),
                         [](const auto& flood) { return std::string(flood.param.name); });

}  // namespace
}  // namespace veyloran
