#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/running_stand_in.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::StartsWith;

/// A client on a bare socket that sends as slowly as it likes.
class SlowClient {
 public:
  explicit SlowClient(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    Send("POST /functions/CreateUser HTTP/1.1\r\n");
  }
  ~SlowClient() { close(socket_); }

  void Send(std::string_view text) const { send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }
  void SendHeader() const { Send("X-Slow: 1\r\n"); }

  /// Whether the server has closed the connection, after waiting at most `limit` for it.
  bool IsClosed(std::chrono::milliseconds limit) const {
    pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
    char bytes[512];
    while (poll(&entry, 1, static_cast<int>(limit.count())) > 0) {
      if (recv(socket_, bytes, sizeof bytes, 0) <= 0) return true;
    }
    return false;
  }

 private:
  int socket_;
};

TEST(SlowClients, DoNotKeepOthersWaiting) {
  RunningStandIn server;
  server.settings.Set("backend.time_limit", 5);
  server.NewPlayer();
  std::vector<std::unique_ptr<SlowClient>> clients;
  for (int client = 0; client < 8; ++client) clients.push_back(std::make_unique<SlowClient>(server.port()));
  // A header line every 3 s, until the test ends.
  const auto trickleStart = SteadyClock::now();
  std::jthread trickle([&](std::stop_token stop) {
    for (auto next = trickleStart + 3s; !stop.stop_requested(); std::this_thread::sleep_for(50ms)) {
      if (SteadyClock::now() < next) continue;
      for (const auto& client : clients) client->SendHeader();
      next += 3s;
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

}  // namespace
}  // namespace veyloran
