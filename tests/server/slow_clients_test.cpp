#include <gmock/gmock.h>

#include <thread>

#include "support/raw_client.h"
#include "support/running_stand_in.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::StartsWith;

/// A client that has begun a call and sends the rest of its head a line now and then.
class SlowClient : public RawClient {
 public:
  explicit SlowClient(int port) : RawClient(port) { Send("POST /functions/CreateUser HTTP/1.1\r\n"); }
  void SendHeader() const { Send("X-Slow: 1\r\n"); }
};

/// A client that downloads a package into a small receive buffer, and reads it when it likes.
class SlowReader : public RawClient {
 public:
  SlowReader(int port, const Settings& settings) : RawClient(port, /*receiveBuffer=*/4096) {
    Send(RunningStandIn::DownloadRequest(settings, "cj1"));
  }
  void ReadALittle() const { Drop(4096, 0ms); }
};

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
        for (const auto& reader : readers) reader->ReadALittle();
        nextRead += 500ms;
      }
      if (SteadyClock::now() < nextLine) continue;
      for (const auto& client : clients) client->SendHeader();
      nextLine += 3s;
    }
  });
  // Before their second line and after it.
  for (const auto delay : {200ms, 3300ms}) {
    std::this_thread::sleep_until(trickleStart + delay);
    const auto start = SteadyClock::now();
    EXPECT_THAT(server.Call("CreateUser", "0=player0000=password1"), StartsWith("0#"));
    EXPECT_LT(SteadyClock::now() - start, 2s);
  }
}

TEST(SlowClients, AreCutOffAtTheRequestsDeadline) {
  RunningStandIn server(1s);
  const auto start = SteadyClock::now();
  const SlowClient silent(server.port());
  const SlowClient trickling(server.port());
  bool closed = false;
  while (!closed && SteadyClock::now() - start < 5s) {
    trickling.SendHeader();
    closed = trickling.IsClosed(200ms);
  }
  EXPECT_TRUE(closed);
  EXPECT_GE(SteadyClock::now() - start, 1s);
  EXPECT_LT(SteadyClock::now() - start, 3s);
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
  RunningStandIn server;
  ASSERT_TRUE(WriteFileAtomically(server.servedFolder() / "cj1", std::string(16 << 20, 'p')));
  const SlowReader reader(server.port(), server.settings);
  std::vector<std::unique_ptr<SlowClient>> clients;
  for (int client = 0; client < 8; ++client) clients.push_back(std::make_unique<SlowClient>(server.port()));
  std::this_thread::sleep_for(100ms);
  const auto start = SteadyClock::now();
  server.Restart();
  EXPECT_LT(SteadyClock::now() - start, 2s);
  for (const auto& client : clients) EXPECT_TRUE(client->IsClosed(0ms));
}

}  // namespace
}  // namespace veyloran
