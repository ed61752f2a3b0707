#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "platform/base/text.h"
#include "support/crowd.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"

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

  Crowd crowd(server.port(),
              RunningStandIn::CallRequest(settings, "CreateUser",
                                          fmt::format(R"({{"Send":"{}"}})", GetParam().command)),
              kInFlight, {.renewed = true});
  std::this_thread::sleep_for(1s);
  const auto start = SteadyClock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_until(start + round * 1s);
    std::string login;
    EXPECT_LT(Timed([&] { login = CallBackend(settings, "CreateUser", "0=player0000=password1"); }), 3s)
        << "round " << round;
    if (GetParam().busy) {
      EXPECT_THAT(login, AnyOf(StartsWith("0#"), "-520")) << "round " << round;
    } else {
      EXPECT_THAT(login, StartsWith("0#")) << "round " << round;
    }
    EXPECT_LT(Timed([&] { EXPECT_THAT(CallBackend(settings, "AllRead2", chatRead), StartsWith("1#")); }), 3s)
        << "round " << round;
  }
  // It was a flood.
  EXPECT_THAT(crowd.Count().Replies(), Gt(kInFlight));
  crowd.Stop();
  // What the crowd left queued is dropped, not hashed: a login finds room at once, and the server takes far
  // less of the cores than the second of work for each hashing thread that the queue held.
  const int hashingThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
  const double cpuBefore = server.CpuSeconds();
  EXPECT_THAT(CallBackend(settings, "CreateUser", "0=player0000=password1"), StartsWith("0#"));
  // What was under way, and the hashes whose peers the server had not yet seen leave, end meanwhile.
  std::this_thread::sleep_for(200ms);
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
