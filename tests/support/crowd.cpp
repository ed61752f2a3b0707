#include "support/crowd.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace veyloran {

/// What the crowd's process shares with the test's: the tally, written as a sequence whose count is odd while
/// it changes, and how to stop.
struct Crowd::Shared {
  static constexpr size_t kWords = 8;

  std::atomic<bool> stop{false};
  std::atomic<std::uint32_t> version{0};
  std::array<std::atomic<std::uint64_t>, kWords> words{};
  /// What went wrong first in the crowd, once `failures` is counted.
  std::array<char, 256> failure{};
};

namespace {

using SteadyClock = std::chrono::steady_clock;
using Words = std::array<std::uint64_t, Crowd::Shared::kWords>;

/// How often each paced connection is granted what it may read, a closed one followed by another, and the
/// tally shared.
constexpr std::chrono::milliseconds kTick{10};
/// What a paced connection that was held up may read at once to catch up, in seconds of its pace.
constexpr double kMostAhead = 0.05;
/// Enough of a reply to tell its status: "HTTP/1.1 503".
constexpr size_t kStatusLine = 12;
/// How long the crowd's process has to close its connections once asked to stop, before it is killed.
constexpr std::chrono::seconds kMostToStop{10};

Words ToWords(const Crowd::Tally& tally) {
  const auto word = [](int count) { return static_cast<std::uint64_t>(count); };
  return {word(tally.replied), word(tally.ended),  word(tally.refused), word(tally.closedWithoutAByte),
          word(tally.waiting), word(tally.opened), tally.bytes,         word(tally.failures)};
}

Crowd::Tally FromTally(const Words& words) {
  const auto count = [&](size_t word) { return static_cast<int>(words[word]); };
  return {.replied = count(0),
          .ended = count(1),
          .refused = count(2),
          .closedWithoutAByte = count(3),
          .waiting = count(4),
          .opened = count(5),
          .bytes = words[6],
          .failures = count(7)};
}

void Publish(Crowd::Shared& shared, const Crowd::Tally& tally) {
  const std::uint32_t version = shared.version.load(std::memory_order_relaxed);
  shared.version.store(version + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  const Words words = ToWords(tally);
  for (size_t word = 0; word < words.size(); ++word) {
    shared.words[word].store(words[word], std::memory_order_relaxed);
  }
  shared.version.store(version + 2, std::memory_order_release);
}

/// The tally as it was last shared whole, if it was not being changed meanwhile.
std::optional<Crowd::Tally> TryRead(const Crowd::Shared& shared) {
  const std::uint32_t before = shared.version.load(std::memory_order_acquire);
  if (before % 2 != 0) return std::nullopt;
  Words words;
  for (size_t word = 0; word < words.size(); ++word) {
    words[word] = shared.words[word].load(std::memory_order_relaxed);
  }
  std::atomic_thread_fence(std::memory_order_acquire);
  if (shared.version.load(std::memory_order_relaxed) != before) return std::nullopt;
  return FromTally(words);
}

/// One of the crowd, or the place of one that has closed.
struct Connection {
  int socket = -1;
  bool connected = false;
  bool closed = false;
  /// What it sends, and how much of it the socket has taken.
  std::shared_ptr<const std::string> request;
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

/// What the crowd's process does: opens the connections, sends and reads until asked to stop, and closes
/// them. It shares the tally on every tick; what goes wrong is counted there, as no test runs here. What it
/// needs was made before the fork, so that a crowd of one request takes no memory of the allocator here.
void Drive(Crowd::Shared& shared, int port,
           const std::function<std::shared_ptr<const std::string>(int)>& requestOf,
           std::vector<Connection>& connections, std::vector<epoll_event>& events,
           const Crowd::Options& options) {
  // What the connections that others have followed came to, how many were opened in all, and what failed.
  Crowd::Tally past;
  const auto fail = [&](const char* what) {
    if (past.failures++ == 0) {
      std::snprintf(shared.failure.data(), shared.failure.size(), "%s: %s", what, std::strerror(errno));
    }
  };
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  if (poller < 0) {
    fail("epoll_create1");
    return Publish(shared, past);
  }
  const bool paced = options.bytesPerSecond > 0;
  const auto place = [&](const Connection& connection) {
    return static_cast<std::uint32_t>(&connection - connections.data());
  };
  // Watches for room to send the rest of the request, and for the reply while it may read.
  const auto watch = [&](Connection& connection) {
    std::uint32_t events = 0;
    if (!connection.connected || connection.sent < connection.request->size()) events |= EPOLLOUT;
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
    connection.request = requestOf(past.opened++);
    connection.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connection.socket < 0) {
      fail("socket");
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
    const std::string& request = *connection.request;
    const ssize_t sent = ::send(connection.socket, request.data() + connection.sent,
                                request.size() - connection.sent, MSG_NOSIGNAL);
    if (sent > 0) connection.sent += sent;
    // Refused or cut short: the rest is not sent, and the reading learns how it ended.
    if (sent < 0 && errno != EAGAIN) connection.sent = request.size();
  };
  const auto publish = [&] {
    Crowd::Tally tally = past;
    for (const Connection& connection : connections) Add(tally, connection);
    Publish(shared, tally);
  };

  auto granted = SteadyClock::now();
  const bool trickled = !options.trickle.empty() && options.every.count() > 0;
  auto trickle = granted + options.every;
  while (!shared.stop.load(std::memory_order_acquire)) {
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
      if ((happened & EPOLLOUT) != 0 && connection.sent < connection.request->size()) send(connection);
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
      if (!connection.connected) continue;
      // Sent whole, or not at all while the socket is full.
      if (trickled && now >= trickle && connection.sent == connection.request->size()) {
        ::send(connection.socket, options.trickle.data(), options.trickle.size(), MSG_NOSIGNAL);
      }
      if (!paced) continue;
      connection.allowance = std::min(connection.allowance + seconds * options.bytesPerSecond,
                                      kMostAhead * options.bytesPerSecond);
      watch(connection);
    }
    if (trickled && now >= trickle) trickle += options.every;
    publish();
  }
  publish();
  for (Connection& connection : connections) {
    if (!connection.closed) end(connection);
  }
  close(poller);
}

/// Ends the crowd's process with what it came to; it never returns into the test's code.
[[noreturn]] void RunDriver(Crowd::Shared& shared, int port,
                            const std::function<std::shared_ptr<const std::string>(int)>& requestOf,
                            std::vector<Connection>& connections, std::vector<epoll_event>& events,
                            const Crowd::Options& options, pid_t test) {
  // Ends with the test's process, and holds none of its descriptors: a server's or a client's socket held
  // here would stay open after the test closed it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != test) _exit(1);
  close_range(3, ~0U, 0);
  try {
    Drive(shared, port, requestOf, connections, events, options);
  } catch (const std::exception& failure) {
    errno = 0;
    std::snprintf(shared.failure.data(), shared.failure.size(), "%s", failure.what());
    Publish(shared, {.failures = 1});
  }
  _exit(0);
}

}  // namespace

Crowd::Crowd(int port, std::string request, int count, Options options) {
  Start(
      port, [request = std::make_shared<const std::string>(std::move(request))](int) { return request; },
      count, options);
}

Crowd::Crowd(int port, RequestOf requestOf, int count, Options options) {
  Start(
      port,
      [requestOf = std::move(requestOf)](int number) {
        return std::make_shared<const std::string>(requestOf(number));
      },
      count, options);
}

Crowd::~Crowd() { Stop(); }

void Crowd::Start(int port, const std::function<std::shared_ptr<const std::string>(int)>& requestOf,
                  int count, Options options) {
  void* mapping = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    ADD_FAILURE() << "the crowd's tally could not be mapped: " << std::strerror(errno);
    return;
  }
  shared_ = new (mapping) Shared();
  const pid_t test = getpid();
  std::vector<Connection> connections(std::max(count, 0));
  std::vector<epoll_event> events(std::max(count, 1));
  driver_ = fork();
  if (driver_ == 0) RunDriver(*shared_, port, requestOf, connections, events, options, test);
  if (driver_ < 0) ADD_FAILURE() << "the crowd's process could not be started: " << std::strerror(errno);
}

Crowd::Tally Crowd::Count() const {
  const std::scoped_lock lock(mutex_);
  if (shared_ != nullptr) {
    // A tally that is being changed is ready again in a moment.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      if (const auto tally = TryRead(*shared_)) {
        last_ = *tally;
        break;
      }
      std::this_thread::yield();
    }
  }
  Report();
  return last_;
}

void Crowd::Report() const {
  if (last_.failures <= reported_) return;
  ADD_FAILURE() << "the crowd failed " << last_.failures - reported_ << " more times, "
                << (reported_ == 0 ? "first on " : "") << (reported_ == 0 ? shared_->failure.data() : "");
  reported_ = last_.failures;
}

void Crowd::Stop() {
  if (shared_ == nullptr) return;
  if (driver_ > 0) {
    shared_->stop.store(true, std::memory_order_release);
    const auto deadline = SteadyClock::now() + kMostToStop;
    int status = 0;
    while (waitpid(driver_, &status, WNOHANG) == 0) {
      if (SteadyClock::now() > deadline) {
        ADD_FAILURE() << "the crowd's process did not stop within " << kMostToStop.count() << " s";
        kill(driver_, SIGKILL);
        waitpid(driver_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    driver_ = -1;
  }
  Count();
  const std::scoped_lock lock(mutex_);
  shared_->~Shared();
  munmap(shared_, sizeof(Shared));
  shared_ = nullptr;
}

}  // namespace veyloran
