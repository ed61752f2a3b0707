#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "support/memory_use.h"
#include "support/running_stand_in.h"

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
          std::string reply = server.Call("CreateUser", kLogIn);
          for (int again = 0; reply == "-520" && again < 50; ++again) {
            std::this_thread::sleep_for(100ms);
            reply = server.Call("CreateUser", kLogIn);
          }
          EXPECT_THAT(reply, StartsWith("0#"));
        }
      });
    }
  }
  EXPECT_LT(MebibytesInUse() - before, 96);
}

TEST(StandInUnderLoad, AServerPageWaitsForNoLogin) {
  RunningStandIn server;
  server.NewPlayer();
  const auto lonelyLogin = Timed([&] { server.Call("CreateUser", kLogIn); });
  std::vector<std::jthread> clients;
  for (int client = 0; client < kClients; ++client) {
    clients.emplace_back([&](std::stop_token stop) {
      while (!stop.stop_requested()) server.Call("CreateUser", kLogIn);
    });
  }
  std::this_thread::sleep_for(300ms);
  std::vector<SteadyClock::duration> pages;
  for (int call = 0; call < 9; ++call) {
    pages.push_back(Timed([&] { EXPECT_EQ(server.Call("CreateUser", "7=0"), "0#0_8_0*9_9_1"); }));
  }
  std::ranges::nth_element(pages, pages.begin() + 4);
  // A page takes no time of its own to speak of, so a login's time is the slack for a busy machine.
  EXPECT_LT(pages[4], std::max<SteadyClock::duration>(200ms, lonelyLogin));
}

}  // namespace
}  // namespace veyloran
