#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

#include "support/memory_use.h"
#include "support/running_stand_in.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::StartsWith;

constexpr const char* kLogIn = "0=player0000=password1";
/// All workers but one.
constexpr int kClients = 31;

TEST(StandInUnderLoad, AReaderOfTheDatabaseDelaysALoginAtMostWhileItReads) {
  RunningStandIn server;
  server.NewPlayer();
  constexpr auto kReading = 2s;
  // As a backup or the sqlite3 shell would.
  SQLite::Database reader((server.dataFolder() / "backend.sqlite").string(), SQLite::OPEN_READONLY);
  std::latch reading(1);
  const std::jthread backup([&] {
    const SQLite::Transaction transaction(reader);
    EXPECT_TRUE(SQLite::Statement(reader, "SELECT COUNT(*) FROM accounts").executeStep());
    reading.count_down();
    std::this_thread::sleep_for(kReading);
  });
  reading.wait();
  const auto login = Timed([&] { EXPECT_THAT(server.Call("CreateUser", kLogIn), StartsWith("0#")); });
  EXPECT_LT(login, kReading + 1s);
}

TEST(StandInUnderLoad, LoginsOnManyConnectionsLeaveLittleMemoryBehind) {
  RunningStandIn server;
  server.NewPlayer();
  const double before = MebibytesInUse();
  {
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
      clients.emplace_back([&] {
        for (int login = 0; login < 3; ++login) {
          // On a busy machine a second of hashes may be fewer than the clients: the login is then told to
          // wait, and is asked again, as a player would.
          std::string reply;
          WaitFor([&] { return (reply = server.Call("CreateUser", kLogIn)) != "-520"; });
          EXPECT_THAT(reply, StartsWith("0#"));
        }
      });
    }
  }
  // The hashing threads hand their memory back once no hash waits, which may be just after the last answer.
  EXPECT_TRUE(WaitFor([&] { return MebibytesInUse() - before < 96; }))
      << MebibytesInUse() - before << " MiB more than before";
}

TEST(StandInUnderLoad, AServerPageWaitsForNoLogin) {
  RunningStandIn server;
  server.NewPlayer();
  const auto lonelyLogin = Timed([&] { server.Call("CreateUser", kLogIn); });
  std::atomic<int> answered = 0;
  std::vector<std::jthread> clients;
  for (int client = 0; client < kClients; ++client) {
    clients.emplace_back([&](std::stop_token stop) {
      while (!stop.stop_requested()) {
        server.Call("CreateUser", kLogIn);
        ++answered;
      }
    });
  }
  // The logins keep the hashing threads busy once as many have been answered as there are clients.
  ASSERT_TRUE(WaitFor([&] { return answered >= kClients; })) << answered << " logins answered";
  std::vector<SteadyClock::duration> pages;
  for (int call = 0; call < 9; ++call) {
    pages.push_back(Timed([&] { EXPECT_EQ(server.Call("CreateUser", "7=0"), "0#0_8_0*9_9_1"); }));
  }
  std::ranges::nth_element(pages, pages.begin() + 4);
  fmt::print("the median page took {:.1f} ms behind the logins, a lone login {:.1f} ms\n",
             std::chrono::duration<double, std::milli>(pages[4]).count(),
             std::chrono::duration<double, std::milli>(lonelyLogin).count());
  // A page takes no time of its own to speak of, so a login's time is the slack for a busy machine.
  EXPECT_LT(pages[4], std::max<SteadyClock::duration>(200ms, lonelyLogin));
}

}  // namespace
}  // namespace veyloran
