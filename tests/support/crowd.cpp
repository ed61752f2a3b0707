#include "support/crowd.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <vector>

namespace veyloran {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How often each paced connection is granted what it may read, and a closed one followed by another.
constexpr std::chrono::milliseconds kTick{10};
/// What a paced connection that was held up may read at once to catch up, in seconds of its pace.
constexpr double kMostAhead = 0.05;
/// Enough of a reply to tell its status: "HTTP/1.1 503".
constexpr size_t kStatusLine = 12;

/// One of the crowd, or the place of one that has closed.
struct Connection {
  int socket = -1;
  bool connected = false;
  bool closed = false;
  /// How much of the request the socket has taken.
  size_t sent = 0;
  /// The first bytes of the reply, up to its status.
  std::string start;
  std::uint64_t bytes = 0;
  /// What it may read now, when it is paced.
  double allowance = 0;
  /// The events it is watched for.
  std::uint32_t watched = 0;
};

/// Counts what `connection` has come to so far.
void Add(Crowd::Tally& tally, const Connection& connection) {
  tally.bytes += connection.bytes;
  if (connection.bytes == 0) {
    ++(connection.closed ? tally.closedWithoutAByte : tally.waiting);
  } else if (connection.start.starts_with("HTTP/1.1 503")) {
    ++tally.refused;
  } else {
    ++tally.replied;
    tally.ended += connection.closed;
  }
}

}  // namespace

Crowd::Crowd(int port, std::string request, int count, Options options)
    : driver_([this, port, request = std::move(request), count, options](std::stop_token stop) {
        Drive(stop, port, request, count, options);
      }) {}

Crowd::~Crowd() { Stop(); }

Crowd::Tally Crowd::Count() const {
  const std::scoped_lock lock(mutex_);
  return tally_;
}

void Crowd::Stop() {
  if (!driver_.joinable()) return;
  driver_.request_stop();
  driver_.join();
}

void Crowd::Drive(std::stop_token stop, int port, const std::string& request, int count, Options options) {
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  ASSERT_GE(poller, 0);
  const bool paced = options.bytesPerSecond > 0;
  std::vector<Connection> connections(count);
  // What the connections that others have followed came to, and how many were opened in all.
  Tally past;
  const auto place = [&](const Connection& connection) {
    return static_cast<std::uint32_t>(&connection - connections.data());
  };
  // Watches for room to send the rest of the request, and for the reply while it may read.
  const auto watch = [&](Connection& connection) {
    std::uint32_t events = 0;
    if (!connection.connected || connection.sent < request.size()) events |= EPOLLOUT;
    if (connection.connected && (!paced || connection.allowance >= 1)) events |= EPOLLIN;
    if (connection.watched == events) return;
    epoll_event entry{.events = events, .data = {.u32 = place(connection)}};
    epoll_ctl(poller, EPOLL_CTL_MOD, connection.socket, &entry);
    connection.watched = events;
  };
  const auto end = [&](Connection& connection) {
    epoll_ctl(poller, EPOLL_CTL_DEL, connection.socket, nullptr);
    close(connection.socket);
    connection.closed = true;
  };

  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const auto open = [&](Connection& connection) {
    connection = Connection();
    ++past.opened;
    connection.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    EXPECT_GE(connection.socket, 0);
    if (connection.socket < 0) {
      connection.closed = true;
      return;
    }
    if (options.receiveBuffer > 0) {
      setsockopt(connection.socket, SOL_SOCKET, SO_RCVBUF, &options.receiveBuffer,
                 sizeof options.receiveBuffer);
    }
    const int connected =
        connect(connection.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    epoll_event entry{.events = EPOLLOUT, .data = {.u32 = place(connection)}};
    if ((connected != 0 && errno != EINPROGRESS) ||
        epoll_ctl(poller, EPOLL_CTL_ADD, connection.socket, &entry) != 0) {
      return end(connection);
    }
    connection.watched = EPOLLOUT;
  };
  for (Connection& connection : connections) open(connection);

  std::array<char, 1 << 16> block;
  // Reads what it may now; all that is left once the connection has failed, as nothing more comes.
  const auto read = [&](Connection& connection, bool failed) {
    for (;;) {
      const size_t wanted =
          failed || !paced ? block.size() : std::min<size_t>(block.size(), connection.allowance);
      if (wanted == 0) return;
      const ssize_t got = recv(connection.socket, block.data(), wanted, 0);
      if (got < 0 && errno == EAGAIN) return;
      if (got <= 0) return end(connection);
      connection.bytes += got;
      if (paced) connection.allowance = std::max(0.0, connection.allowance - got);
      if (connection.start.size() < kStatusLine) {
        connection.start.append(block.data(), std::min<size_t>(got, kStatusLine - connection.start.size()));
      }
      if (!failed) return;
    }
  };
  const auto send = [&](Connection& connection) {
    const ssize_t sent = ::send(connection.socket, request.data() + connection.sent,
                                request.size() - connection.sent, MSG_NOSIGNAL);
    if (sent > 0) connection.sent += sent;
    // Refused or cut short: the rest is not sent, and the reading learns how it ended.
    if (sent < 0 && errno != EAGAIN) connection.sent = request.size();
  };
  const auto publish = [&] {
    Tally tally = past;
    for (const Connection& connection : connections) Add(tally, connection);
    const std::scoped_lock lock(mutex_);
    tally_ = tally;
  };

  std::vector<epoll_event> events(std::max(count, 1));
  auto granted = SteadyClock::now();
  while (!stop.stop_requested()) {
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), kTick.count());
    for (int event = 0; event < ready; ++event) {
      Connection& connection = connections[events[event].data.u32];
      const std::uint32_t happened = events[event].events;
      if (connection.closed) continue;
      if (!connection.connected) {
        int failure = 0;
        socklen_t length = sizeof failure;
        getsockopt(connection.socket, SOL_SOCKET, SO_ERROR, &failure, &length);
        if (failure != 0) {
          end(connection);
          continue;
        }
        connection.connected = true;
      }
      const bool failed = (happened & (EPOLLERR | EPOLLHUP)) != 0;
      if ((happened & EPOLLIN) != 0 || failed) {
        read(connection, failed);
        if (connection.closed) continue;
      }
      if ((happened & EPOLLOUT) != 0 && connection.sent < request.size()) send(connection);
      watch(connection);
    }
    const auto now = SteadyClock::now();
    if (now - granted < kTick) continue;
    const double seconds = std::chrono::duration<double>(now - granted).count();
    granted = now;
    for (Connection& connection : connections) {
      if (connection.closed) {
        if (options.renewed) {
          Add(past, connection);
          open(connection);
        }
        continue;
      }
      if (!paced || !connection.connected) continue;
      connection.allowance = std::min(connection.allowance + seconds * options.bytesPerSecond,
                                      kMostAhead * options.bytesPerSecond);
      watch(connection);
    }
    publish();
  }
  publish();
  for (Connection& connection : connections) {
    if (!connection.closed) end(connection);
  }
  close(poller);
}

}  // namespace veyloran
