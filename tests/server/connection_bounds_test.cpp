#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "support/crowd.h"
#include "support/memory_use.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::Each;
using testing::Ge;
using testing::IsSupersetOf;

constexpr size_t kMostConnections = 1024;

TEST(ConnectionBounds, TheOneThatWaitedLongestMakesRoom) {
  ASSERT_GE(RaiseFileLimit(), 3 * kMostConnections);
  RunningStandIn server;
  server.settings.Set("backend.time_limit", 5);
  server.NewPlayer();
  constexpr size_t kBeyond = 32;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (size_t client = 0; client < kMostConnections + kBeyond; ++client) {
    clients.push_back(std::make_unique<RawClient>(server.port()));
    clients.back()->Send("GET /ABCs/cj1 HTTP/1.1\r\n");
  }
  EXPECT_LT(TimedLogIn(server.settings), 3s);
  std::this_thread::sleep_for(200ms);
  std::vector<size_t> open;
  for (size_t client = 0; client < clients.size(); ++client) {
    if (!clients[client]->IsClosed(0ms)) open.push_back(client);
  }
  EXPECT_LE(open.size(), kMostConnections);
  // The oldest made room for the newest.
  EXPECT_THAT(open, Each(Ge(kBeyond)));
  std::vector<size_t> newest(kBeyond);
  std::iota(newest.begin(), newest.end(), clients.size() - kBeyond);
  EXPECT_THAT(open, IsSupersetOf(newest));
}

TEST(ConnectionBounds, UnfinishedHeadsTakeBoundedMemory) {
  constexpr int kClients = 4000;
  ASSERT_GE(RaiseFileLimit(), kClients + 2 * kMostConnections);
  RunningStandIn server;
  server.settings.Set("backend.time_limit", 5);
  server.NewPlayer();
  std::string head = "GET /ABCs/cj1 HTTP/1.1\r\n";
  for (int line = 0; head.size() < (60 << 10) - 1024; ++line) {
    head += fmt::format("X-{}: {}\r\n", line, std::string(1000, 'h'));
  }
  const double idle = MebibytesInUse();
  double most = idle;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int client = 0; client < kClients; ++client) {
    clients.push_back(std::make_unique<RawClient>(server.port()));
    clients.back()->Send(head);
    if (client % 100 == 0) most = std::max(most, MebibytesInUse());
  }
  EXPECT_LT(TimedLogIn(server.settings), 3s);
  most = std::max(most, MebibytesInUse());
  EXPECT_LT(most - idle, 128);
  // And it is handed back once they have left.
  clients.clear();
  double left = MebibytesInUse();
  for (const auto end = SteadyClock::now() + 10s; left - idle >= 16 && SteadyClock::now() < end;) {
    std::this_thread::sleep_for(50ms);
    left = MebibytesInUse();
  }
  EXPECT_LT(left - idle, 16);
}

TEST(ConnectionBounds, LeaveDescriptorsToSpareUnderALowFileLimit) {
  constexpr int kClients = 2000;
  constexpr size_t kFileLimit = 1024;
  ASSERT_GE(RaiseFileLimit(), kClients + 100u);
  ServerProcess server(kFileLimit);
  ASSERT_NE(server.port(), 0);
  server.settings.Set("backend.time_limit", 5);
  CallBackend(server.settings, "CreateUser", "1=player0000=password1=13800000000");
  EXPECT_LT(TimedLogIn(server.settings), 3s);
  const size_t idle = server.OpenDescriptors();
  size_t most = idle;
  {
    // Connections that say nothing, opened without waiting for the server to take them.
    const Crowd crowd(server.port(), "", kClients);
    for (int look = 0; look < 10; ++look) {
      most = std::max(most, server.OpenDescriptors());
      std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(TimedLogIn(server.settings), 3s);
    most = std::max(most, server.OpenDescriptors());
  }
  EXPECT_LE(most, kFileLimit - 64);
  // They come back when the crowd leaves.
  size_t left = server.OpenDescriptors();
  for (const auto end = SteadyClock::now() + 10s; left > idle && SteadyClock::now() < end;) {
    std::this_thread::sleep_for(50ms);
    left = server.OpenDescriptors();
  }
  EXPECT_LE(left, idle);
}

}  // namespace
}  // namespace veyloran
