#include <gmock/gmock.h>

#include <thread>

#include "support/crowd.h"
#include "support/memory_use.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::Lt;

constexpr size_t kMostConnections = 1024;

// Once every place is taken, those let in before make room for those that wait in the backlog. Which of them
// gives way depends on whose head the server has read by then, as one whose bytes wait unread does not: the
// policy's own table, on a clock of its test, checks whom it picks.
TEST(ConnectionBounds, TheOneThatWaitedLongestMakesRoom) {
  ASSERT_GE(RaiseFileLimit(), 3 * kMostConnections);
  // No head is cut off at its deadline while the test waits.
  RunningStandIn server(4 * kGenerousDeadline);
  // The login waits in the backlog behind them all: it is let in only as some make room, however slow the
  // machine.
  server.settings.Set("backend.time_limit", static_cast<int>(kGenerousDeadline.count()));
  server.NewPlayer();
  constexpr size_t kBeyond = 32;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (size_t client = 0; client < kMostConnections + kBeyond; ++client) {
    clients.push_back(std::make_unique<RawClient>(server.port()));
    clients.back()->Send("GET /ABCs/cj1 HTTP/1.1\r\n");
  }
  TimedLogIn(server.settings);
  std::vector<size_t> closed;
  const auto room = [&] {
    closed.clear();
    for (size_t client = 0; client < clients.size(); ++client) {
      if (clients[client]->IsClosed(0ms)) closed.push_back(client);
    }
    return closed.size() >= kBeyond;
  };
  EXPECT_TRUE(WaitFor(room)) << closed.size() << " closed";
  // None of the newest: they came after those that made room for them.
  EXPECT_THAT(closed, Each(Lt(clients.size() - kBeyond)));
}

TEST(ConnectionBounds, UnfinishedHeadsTakeBoundedMemory) {
  constexpr int kClients = 4000;
  ASSERT_GE(RaiseFileLimit(), kClients + 2 * kMostConnections);
  RunningStandIn server;
  // The login waits in the backlog behind most of them, each let in as another's grace ends, however long
  // the server takes to read their heads: it is answered, at the latest once they pass their deadline.
  server.settings.Set("backend.time_limit", static_cast<int>(kGenerousDeadline.count()));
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
  TimedLogIn(server.settings);
  most = std::max(most, MebibytesInUse());
  EXPECT_LT(most - idle, 128);
  // And it is handed back once they have left.
  clients.clear();
  double left = 0;
  EXPECT_TRUE(WaitFor([&] { return (left = MebibytesInUse()) - idle < 16; })) << left - idle << " MiB left";
}

// However short its lines, a head is held as its bytes and no more: one of 8-byte lines is refused at its
// 101st header line, and a crowd of them takes hardly anything.
TEST(ConnectionBounds, UnfinishedHeadsOfAnyLinesTakeBoundedMemory) {
  constexpr int kClients = 900;
  ASSERT_GE(RaiseFileLimit(), kClients + 2 * kMostConnections);
  const std::pair<const char*, std::string> lines[] = {{"lines of 1,000 bytes", std::string(990, 'h')},
                                                       {"lines of 8 bytes", "b"}};
  for (const auto& [what, value] : lines) {
    ServerProcess server(4096);
    ASSERT_NE(server.port(), 0);
    // A request line whose length is no multiple of 8, as the parser would take each line of 8 bytes as it
    // came and keep it as a field.
    std::string head = "GET /ABCs/BB0.text HTTP/1.1\r\n";
    while (head.size() < 60'000) head += fmt::format("X-A: {}\r\n", value);
    // Within the deadline of a whole request.
    const double growth = server.MostGrowthUnderCrowd(head, kClients, 3s);
    fmt::print("{}: {:.0f} MiB more resident at the most\n", what, growth);
    EXPECT_LT(growth, 128e6 / (1 << 20)) << what;
  }
}

// A connection is closed about a second after its reply, whatever it was and however long the peer keeps
// its socket: a call's peer is watched while its call goes on, and that ends with the reply.
TEST(ConnectionBounds, EndAboutASecondAfterTheirReply) {
  constexpr int kClients = 50;
  ASSERT_GE(RaiseFileLimit(), 2 * kMostConnections);
  ServerProcess server(4096);
  ASSERT_NE(server.port(), 0);
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "BB0.text", "1.7"));
  const auto& settings = server.settings;
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const Case exchanges[] = {
      {"a call", RunningStandIn::CallRequest(settings, "CreateUser", R"({"Send":"7=0"})"), 200},
      {"a call of no function", RunningStandIn::CallRequest(settings, "Nothing", R"({"Send":"7=0"})"), 404},
      {"a call refused on its head", RunningStandIn::CallHead(settings, "CreateUser"), 411},
      {"a download", RunningStandIn::DownloadRequest(settings, "BB0.text"), 200},
      {"a download of no file", RunningStandIn::DownloadRequest(settings, "cj1"), 404},
  };
  const size_t idle = server.OpenDescriptors();
  for (const auto& [what, request, status] : exchanges) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int client = 0; client < kClients; ++client) {
      clients.push_back(std::make_unique<RawClient>(server.port()));
      clients.back()->Send(request);
    }
    for (const auto& client : clients) {
      EXPECT_THAT(client->Receive(kGenerousDeadline, "\r\n"),
                  testing::StartsWith(fmt::format("HTTP/1.1 {}", status)))
          << what;
    }
    // The clients keep their sockets; the server's close their connections.
    size_t open = 0;
    EXPECT_TRUE(WaitFor([&] { return (open = server.OpenDescriptors()) <= idle; }))
        << what << ": " << open << " open, " << idle << " when idle";
  }
}

TEST(ConnectionBounds, LeaveDescriptorsToSpareUnderALowFileLimit) {
  constexpr int kClients = 2000;
  constexpr size_t kFileLimit = 1024;
  ASSERT_GE(RaiseFileLimit(), kClients + 100u);
  ServerProcess server(kFileLimit);
  ASSERT_NE(server.port(), 0);
  // The login behind the crowd waits for a silent one to pass its grace and give way, however slow the
  // machine.
  server.settings.Set("backend.time_limit", static_cast<int>(kGenerousDeadline.count()));
  CallBackend(server.settings, "CreateUser", "1=player0000=password1=13800000000");
  TimedLogIn(server.settings);
  const size_t idle = server.OpenDescriptors();
  size_t most = idle;
  {
    // Connections that say nothing, opened without waiting for the server to take them.
    const Crowd crowd(server.port(), "", kClients);
    for (int look = 0; look < 10; ++look) {
      most = std::max(most, server.OpenDescriptors());
      std::this_thread::sleep_for(50ms);
    }
    TimedLogIn(server.settings);
    most = std::max(most, server.OpenDescriptors());
  }
  EXPECT_LE(most, kFileLimit - 64);
  // They come back when the crowd leaves.
  size_t left = 0;
  EXPECT_TRUE(WaitFor([&] { return (left = server.OpenDescriptors()) <= idle; }))
      << left << " open, " << idle << " when idle";
}

}  // namespace
}  // namespace veyloran
