#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "platform/net/http.h"
#include "support/crowd.h"
#include "support/raw_client.h"
#include "support/running_stand_in.h"
#include "support/server_process.h"
#include "support/waiting.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// How many descriptors this process holds: with the server in it, one more for each connection it has let
/// in.
size_t DescriptorsHere() {
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}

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

// However slow the machine, a login is answered within the client's generous time limit: the slow ones are
// never cut off at their deadline while the test runs, so only their holding no worker lets it through.
TEST(SlowClients, DoNotKeepOthersWaiting) {
  RunningStandIn server(4 * kGenerousDeadline);
  server.settings.Set("backend.time_limit", static_cast<int>(kGenerousDeadline.count()));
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
    TimedLogIn(server.settings);
  }
}

/// A crowd of slow peers of one kind, driven from a process of their own.
struct SlowCrowd {
  const char* name;
  int count;
  /// What they send first, the `peer`th the `peer`th of these, round again.
  std::vector<std::string> (*requests)(const Settings& settings);
  Crowd::Options options;
};

void PrintTo(const SlowCrowd& crowd, std::ostream* out) { *out << crowd.name; }

class SlowCrowds : public testing::TestWithParam<SlowCrowd> {};

// A login and a small download are answered right within the client's generous time limit, however slow the
// machine: no slow peer is cut off at its deadline while the test runs, so only their places let them
// through.
TEST_P(SlowCrowds, KeepNeitherALoginNorASmallDownloadWaiting) {
  RunningStandIn server(4 * kGenerousDeadline);
  server.settings.Set("backend.time_limit", static_cast<int>(kGenerousDeadline.count()));
  server.NewPlayer();
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(16 << 20, 'p')));
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "BB0.text", "1.7.0 2031\n"));
  const auto requests = GetParam().requests(server.settings);
  const size_t idle = DescriptorsHere();
  const Crowd crowd(
      server.port(), [&](int peer) { return requests[peer % requests.size()]; }, GetParam().count,
      GetParam().options);
  // They have all reached the server.
  ASSERT_TRUE(WaitFor([&] { return DescriptorsHere() >= idle + GetParam().count; }))
      << DescriptorsHere() - idle << " let in";
  TimedLogIn(server.settings);
  const auto body = FetchBody({.url = JoinUrl(server.settings.Text("download.url"), "ABCs/BB0.text"),
                               .user = server.settings.Text("download.user"),
                               .password = server.settings.Text("download.password"),
                               .timeLimit = kGenerousDeadline,
                               .maxBodyBytes = 100},
                              {});
  EXPECT_EQ(body ? *body : body.error(), "1.7.0 2031\n");
  EXPECT_EQ(crowd.Count().failures, 0);
}

// Readers take 64 KiB a second into a buffer of 4 KiB: slow beside the package, yet fast enough that no write
// to them waits out its limit, so that none is cut off and each holds what it was given as long as the test
// runs.
INSTANTIATE_TEST_SUITE_P(
    , SlowCrowds,
    testing::Values(SlowCrowd{"BodiesThatComeAByteEveryTwoSeconds",
                              64,
                              [](const Settings& settings) {
                                return std::vector{RunningStandIn::CallHead(settings, "CreateUser",
                                                                            "Content-Length: 100\r\n") +
                                                   "{"};
                              },
                              {.trickle = " ", .every = 2s}},
                    // Two thirds under other names for the folder.
                    SlowCrowd{"ReadersOfPackagesUnderAnyName",
                              48,
                              [](const Settings& settings) {
                                return std::vector{RunningStandIn::GetRequest(settings, "/ABCs/cj1"),
                                                   RunningStandIn::GetRequest(settings, "/%41BCs/cj1"),
                                                   RunningStandIn::GetRequest(settings, "/%41BCs/c%6A1")};
                              },
                              {.bytesPerSecond = 64 << 10, .receiveBuffer = 4096}},
                    SlowCrowd{"ReadersOfOnePackage",
                              32,
                              [](const Settings& settings) {
                                return std::vector{RunningStandIn::GetRequest(settings, "/ABCs/cj1")};
                              },
                              {.bytesPerSecond = 64 << 10, .receiveBuffer = 4096}}),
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

// Each is closed at its deadline from when it arrived, not from when the server took it up: not before it,
// and long before twice it, where those beyond the first that the server took up would be closed. The
// deadline is long beside how late a busy machine closes them.
TEST(SlowClients, HaveTheDeadlineFromWhenTheyArrive) {
  constexpr auto kDeadline = 4s;
  RunningStandIn server(kDeadline);
  const auto start = SteadyClock::now();
  // More than there are workers.
  std::vector<std::unique_ptr<SlowClient>> clients;
  for (int client = 0; client < 48; ++client) clients.push_back(std::make_unique<SlowClient>(server.port()));
  for (const auto& client : clients) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(start + 3 * kDeadline / 2 - SteadyClock::now());
    EXPECT_TRUE(client->IsClosed(left));
    EXPECT_GE(SteadyClock::now() - start, kDeadline);
  }
}

// A stop ends every connection at once rather than wait for them: none would end by itself while the test
// runs, as none reaches its deadline.
TEST(SlowClients, DoNotHoldUpTheStop) {
  ASSERT_GE(RaiseFileLimit(), 2100u);
  RunningStandIn server(4 * kGenerousDeadline);
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(16 << 20, 'p')));
  const size_t idle = DescriptorsHere();
  std::vector<std::unique_ptr<SlowReader>> readers;
  std::vector<std::unique_ptr<SlowPeer>> requests;
  for (int peer = 0; peer < 8; ++peer) {
    readers.push_back(std::make_unique<SlowReader>(server.port(), server.settings));
    requests.push_back(std::make_unique<SlowBody>(server.port(), server.settings));
  }
  for (int client = 0; client < 1000; ++client)
    requests.push_back(std::make_unique<SlowClient>(server.port()));
  // The server holds them all, the clients' sockets beside its own.
  const size_t held = 2 * (readers.size() + requests.size());
  ASSERT_TRUE(WaitFor([&] { return DescriptorsHere() >= idle + held; }))
      << DescriptorsHere() - idle << " open";
  EXPECT_LT(Timed([&] { server.Restart(); }), kGenerousDeadline);
  for (const auto& request : requests) EXPECT_TRUE(request->IsClosed(0ms));
}

}  // namespace
}  // namespace veyloran
