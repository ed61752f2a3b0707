#include <gmock/gmock.h>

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
#ifdef __SANITIZE_ADDRESS__
/// The reading thread of a server built with the address sanitizer takes some twice as long for each request.
constexpr int kSlower = 2;
#else
constexpr int kSlower = 1;
#endif

/// A flood of one command that must hash, each answered and asked again at once.
struct Flood {
  const char* name;
  const char* command;
  /// Whether a login to a known account may be told that the hasher is busy meanwhile.
  bool busy;
  /// The longest that the median chat read may take meanwhile.
  std::chrono::milliseconds chatRead;
};

class HashFloods : public testing::TestWithParam<Flood> {};

// Behind any number of commands that hash, commands that do not answer at once, and those that do answer,
// at once too when the hasher has a second of work; the hashes of those that have left are not taken.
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
  std::vector<SteadyClock::duration> chatReads;
  const auto start = SteadyClock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::this_thread::sleep_until(start + round * 1s);
    std::string login;
    EXPECT_LT(Timed([&] { login = CallBackend(settings, "CreateUser", "0=player0000=password1"); }), 3s);
    if (GetParam().busy) {
      EXPECT_THAT(login, AnyOf(StartsWith("0#"), "-520")) << "round " << round;
    } else {
      EXPECT_THAT(login, StartsWith("0#")) << "round " << round;
    }
    chatReads.push_back(
        Timed([&] { EXPECT_THAT(CallBackend(settings, "AllRead2", chatRead), StartsWith("1#")); }));
  }
  // It was a flood.
  EXPECT_THAT(crowd.Count().Replies(), Gt(kInFlight));
  crowd.Stop();
  std::ranges::nth_element(chatReads, chatReads.begin() + kRounds / 2);
  EXPECT_LT(chatReads[kRounds / 2], kSlower * GetParam().chatRead);
  EXPECT_LT(std::ranges::max(chatReads), 3s);
  // What the crowd left queued is dropped.
  std::string login;
  EXPECT_LT(Timed([&] { login = CallBackend(settings, "CreateUser", "0=player0000=password1"); }), 500ms);
  EXPECT_THAT(login, StartsWith("0#"));
}

// Those that hash keep the hashing cores busy, and those that are refused busy keep coming at once.
INSTANTIATE_TEST_SUITE_P(, HashFloods,
                         testing::Values(Flood{"LoginsToAccountsThatDoNotExist", "0=nobody123=password1",
                                               false, 200ms},
                                         Flood{"WrongPasswords", "0=player0001=wrongpass1", true, 3s},
                                         Flood{"Registrations", "1=player9999=password1=1", true, 3s},
                                         Flood{"IdentityBinds", "3=player0001=wrongpass1=1", true, 3s}),
                         [](const auto& flood) { return std::string(flood.param.name); });

}  // namespace
}  // namespace veyloran
