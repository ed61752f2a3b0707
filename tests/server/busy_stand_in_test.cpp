#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "support/running_stand_in.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::StartsWith;

constexpr const char* kLogIn = "0=player0000=password1";

template <typename Work>
SteadyClock::duration Timed(const Work& work) {
  const auto start = SteadyClock::now();
  work();
  return SteadyClock::now() - start;
}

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

}  // namespace
}  // namespace veyloran
