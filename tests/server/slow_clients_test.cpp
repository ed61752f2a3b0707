#include <gmock/gmock.h>

#include <thread>

#include "platform/net/http.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// A client that sends or reads a little of its request now and then.
class SlowPeer : public RawClient {
 public:
  using RawClient::RawClient;
  virtual ~SlowPeer() = default;
  virtual void Trickle() const = 0;
};

/// A client that has begun a call and sends the rest of its head a line now and then.
class SlowClient : public SlowPeer {
 public:
  explicit SlowClient(int port) : SlowPeer(port) { Send("POST /functions/CreateUser HTTP/1.1\r\n"); }
  void Trickle() const override { Send("X-Slow: 1\r\n"); }
};

/// A client that has sent the whole head of a call, and sends its body a byte now and then.
class SlowBody : public SlowPeer {
 public:
  SlowBody(int port, const Settings& settings) : SlowPeer(port) {
    Send(RunningStandIn::CallHead(settings, "CreateUser", "Content-Length: 100\r\n") + "{");
  }
  void Trickle() const override { Send(" "); }
};

/// A client that downloads a package into a small receive buffer, and reads it when it likes.
class SlowReader : public SlowPeer {
 public:
  SlowReader(int port, const Settings& settings, std::string_view target = "/ABCs/cj1")
      : SlowPeer(port, /*receiveBuffer=*/4096) {
    Send(RunningStandIn::GetRequest(settings, target));
  }
  void Trickle() const override { Drop(4096, 0ms); }
};

/// Has each of `peers` trickle every `period`, from now on for as long as it lives.
std::jthread TrickleEvery(const std::vector<std::unique_ptr<SlowPeer>>& peers, SteadyClock::duration period) {
  return std::jthread([&peers, period, next = SteadyClock::now()](std::stop_token stop) mutable {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
      if (SteadyClock::now() < next) continue;
      for (const auto& peer : peers) peer->Trickle();
      next += period;
    }
  });
}

TEST(SlowClients, DoNotKeepOthersWaiting) {
  RunningStandIn server;
  server.settings.Set("backend.time_limit", 5);
  server.NewPlayer();
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(16 << 20, 'p')));
  std::vector<std::unique_ptr<SlowReader>> readers;
  for (int reader = 0; reader < 8; ++reader) {
    readers.push_back(std::make_unique<SlowReader>(server.port(), server.settings));
  }
  std::vector<std::unique_ptr<SlowClient>> clients;
  for (int client = 0; client < 64; ++client) clients.push_back(std::make_unique<SlowClient>(server.port()));
  // A header line every 3 s and a read every half second, until the test ends.
  const auto trickleStart = SteadyClock::now();
  std::jthread trickle([&](std::stop_token stop) {
    auto nextLine = trickleStart + 3s;
    for (auto nextRead = trickleStart; !stop.stop_requested(); std::this_thread::sleep_for(50ms)) {
      if (SteadyClock::now() >= nextRead) {
        for (const auto& reader : readers) reader->Trickle();
        nextRead += 500ms;
      }
      if (SteadyClock::now() < nextLine) continue;
      for (const auto& client : clients) client->Trickle();
      nextLine += 3s;
    }
  });
  // Before their second line and after it.
  for (const auto delay : {200ms, 3300ms}) {
    std::this_thread::sleep_until(trickleStart + delay);
    EXPECT_LT(TimedLogIn(server.settings), 2s);
  }
}

/// A crowd of slow peers of one kind, and how often each of them trickles.
struct Crowd {
  const char* name;
  int count;
  SteadyClock::duration period;
  /// The `peer`th of them.
  std::unique_ptr<SlowPeer> (*make)(const RunningStandIn& server, int peer);
};

void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.name; }

class SlowCrowds : public testing::TestWithParam<Crowd> {};

TEST_P(SlowCrowds, KeepNeitherALoginNorASmallDownloadWaiting) {
  RunningStandIn server;
  server.settings.Set("backend.time_limit", 5);
  server.NewPlayer();
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(16 << 20, 'p')));
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "BB0.text", "1.7.0 2031\n"));
  std::vector<std::unique_ptr<SlowPeer>> peers;
  for (int peer = 0; peer < GetParam().count; ++peer) peers.push_back(GetParam().make(server, peer));
  const std::jthread trickle = TrickleEvery(peers, GetParam().period);
  // They have all reached the server.
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(TimedLogIn(server.settings), 3s);
  const auto download = [&] {
    const auto body = FetchBody({.url = JoinUrl(server.settings.Text("download.url"), "ABCs/BB0.text"),
                                 .user = server.settings.Text("download.user"),
                                 .password = server.settings.Text("download.password"),
                                 .timeLimit = 5s,
                                 .maxBodyBytes = 100},
                                {});
    EXPECT_EQ(body ? *body : body.error(), "1.7.0 2031\n");
  };
  EXPECT_LT(Timed(download), 3s);
}

INSTANTIATE_TEST_SUITE_P(
    , SlowCrowds,
    testing::Values(Crowd{"BodiesThatComeAByteEveryTwoSeconds", 64, 2s,
                          [](const RunningStandIn& server, int) -> std::unique_ptr<SlowPeer> {
                            return std::make_unique<SlowBody>(server.port(), server.settings);
                          }},
                    // Two thirds under other names for the folder.
                    Crowd{"ReadersOfPackagesUnderAnyName", 48, 500ms,
                          [](const RunningStandIn& server, int peer) -> std::unique_ptr<SlowPeer> {
                            const char* targets[] = {"/ABCs/cj1", "/%41BCs/cj1", "/%41BCs/c%6A1"};
                            return std::make_unique<SlowReader>(server.port(), server.settings,
                                                                targets[peer % 3]);
                          }},
                    Crowd{"ReadersOfOnePackage", 32, 500ms,
                          [](const RunningStandIn& server, int) -> std::unique_ptr<SlowPeer> {
                            return std::make_unique<SlowReader>(server.port(), server.settings);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlowClients, AreCutOffAtTheRequestsDeadline) {
  RunningStandIn server(1s);
  const auto start = SteadyClock::now();
  const SlowClient silent(server.port());
  std::vector<std::unique_ptr<SlowPeer>> trickling;
  trickling.push_back(std::make_unique<SlowClient>(server.port()));
  trickling.push_back(std::make_unique<SlowBody>(server.port(), server.settings));
  const std::jthread trickle = TrickleEvery(trickling, 200ms);
  for (const auto& peer : trickling) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(start + 5s - SteadyClock::now());
    EXPECT_TRUE(peer->IsClosed(left));
    EXPECT_GE(SteadyClock::now() - start, 1s);
    EXPECT_LT(SteadyClock::now() - start, 3s);
  }
  EXPECT_TRUE(silent.IsClosed(1s));
}

TEST(SlowClients, HaveTheDeadlineFromWhenTheyArrive) {
  RunningStandIn server(1s);
  const auto start = SteadyClock::now();
  // More than there are workers.
  std::vector<std::unique_ptr<SlowClient>> clients;
  for (int client = 0; client < 48; ++client) clients.push_back(std::make_unique<SlowClient>(server.port()));
  for (const auto& client : clients) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(start + 1700ms - SteadyClock::now());
    EXPECT_TRUE(client->IsClosed(left));
  }
}

TEST(SlowClients, DoNotHoldUpTheStop) {
  ASSERT_GE(RaiseFileLimit(), 2100u);
  RunningStandIn server;
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(16 << 20, 'p')));
  std::vector<std::unique_ptr<SlowReader>> readers;
  std::vector<std::unique_ptr<SlowPeer>> requests;
  for (int peer = 0; peer < 8; ++peer) {
    readers.push_back(std::make_unique<SlowReader>(server.port(), server.settings));
    requests.push_back(std::make_unique<SlowBody>(server.port(), server.settings));
  }
  for (int client = 0; client < 1000; ++client)
    requests.push_back(std::make_unique<SlowClient>(server.port()));
  std::this_thread::sleep_for(300ms);
  EXPECT_LT(Timed([&] { server.Restart(); }), 2s);
  for (const auto& request : requests) EXPECT_TRUE(request->IsClosed(0ms));
}

}  // namespace
}  // namespace veyloran
