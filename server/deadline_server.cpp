#include "server/deadline_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace veyloran::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// What a response may wait for each write, as the library does.
constexpr milliseconds kWriteLimit{5000};
constexpr size_t kReadAhead = 4096;
/// The request line and each header line, without its line break.
constexpr size_t kLongestLine = 8 * 1024;
constexpr size_t kMostHeaderLines = 100;
constexpr size_t kLongestHead = 64 * 1024;
/// How long a refused connection is read on, for its client to see the refusal before the close.
constexpr milliseconds kLinger{1000};

constexpr std::string_view kUriTooLong =
    "HTTP/1.1 414 URI Too Long\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

template <typename Call>
auto Retried(const Call& call) {
  decltype(call()) result;
  do result = call();
  while (result < 0 && errno == EINTR);
  return result;
}

void Signal(int event) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(event, &one, sizeof one);
}

void Clear(int event) {
  std::uint64_t count;
  [[maybe_unused]] const auto taken = read(event, &count, sizeof count);
}

void Close(int socket) {
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

/// Runs each connection's job on the listener's thread, which only hands the socket on.
class AtOnce final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override { job(); }
  void shutdown() override {}
};

/// A connection whose reads fail once the deadline has passed; writes wait for a while each. It first gives
/// what has already been received.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, SteadyClock::time_point deadline, std::string received)
      : socket_(socket), deadline_(deadline), received_(std::move(received)) {}

  bool is_readable() const override {
    if (next_ < received_.size()) return true;
    const auto left = std::chrono::ceil<milliseconds>(deadline_ - SteadyClock::now());
    return left.count() > 0 && Wait(POLLIN, left);
  }
  bool is_writable() const override { return Wait(POLLOUT, kWriteLimit); }

  ssize_t read(char* bytes, size_t size) override {
    if (next_ == received_.size()) {
      if (!is_readable()) return -1;
      received_.resize(kReadAhead);
      next_ = 0;
      const ssize_t count = Retried([&] { return recv(socket_, received_.data(), kReadAhead, 0); });
      received_.resize(std::max<ssize_t>(count, 0));
      if (count <= 0) return count;
    }
    const size_t taken = std::min(size, received_.size() - next_);
    std::copy_n(received_.data() + next_, taken, bytes);
    next_ += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    return Retried([&] { return send(socket_, bytes, size, MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  bool Wait(short event, milliseconds limit) const {
    pollfd entry{.fd = socket_, .events = event, .revents = 0};
    const auto ready = Retried([&] { return poll(&entry, 1, static_cast<int>(limit.count())); });
    return ready > 0 && (entry.revents & (event | POLLHUP | POLLERR)) != 0;
  }

  void Address(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return;
    }
    ip = host;
    port = std::atoi(service);
  }

  socket_t socket_;
  SteadyClock::time_point deadline_;
  std::string received_;
  size_t next_ = 0;
};

}  // namespace

DeadlineServer::DeadlineServer(Options options)
    : options_(std::move(options)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      workers_(*this, options_.workers),
      apartWorkers_(*this, options_.apartWorkers) {
  if (wake_ < 0) throw std::runtime_error("cannot make an event descriptor");
  new_task_queue = [] { return new AtOnce; };
  gate_ = std::thread([this] { WaitForHeads(); });
}

DeadlineServer::~DeadlineServer() {
  stop();
  if (listener_.joinable()) listener_.join();
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    for (const socket_t socket : serving_) shutdown(socket, SHUT_RDWR);
  }
  Signal(wake_);
  gate_.join();
  workers_.Stop();
  apartWorkers_.Stop();
  close(wake_);
}

std::optional<int> DeadlineServer::Listen(const std::string& host, int port) {
  if (port == 0) {
    port = bind_to_any_port(host);
  } else if (!bind_to_port(host, port)) {
    port = -1;
  }
  if (port < 0) return std::nullopt;
  // The library's backlog of a few would drop the connections of a burst, to be tried again a second later.
  if (::listen(svr_sock_, SOMAXCONN) != 0) return std::nullopt;
  listener_ = std::thread([this] { listen_after_bind(); });
  // Until then `stop` would be ignored.
  while (!is_running()) std::this_thread::yield();
  return port;
}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
  {
    const std::scoped_lock lock(mutex_);
    if (!stopping_) {
      arrived_.push_back({.socket = socket, .deadline = SteadyClock::now() + options_.requestDeadline});
      Signal(wake_);
      return true;
    }
  }
  Close(socket);
  return false;
}

void DeadlineServer::WaitForHeads() {
  std::vector<Arrival> waiting;
  std::vector<pollfd> entries;
  for (;;) {
    {
      const std::scoped_lock lock(mutex_);
      if (stopping_) break;
      std::ranges::move(arrived_, std::back_inserter(waiting));
      arrived_.clear();
    }
    const auto now = SteadyClock::now();
    std::erase_if(waiting, [&](const Arrival& arrival) {
      if (arrival.deadline > now) return false;
      Close(arrival.socket);
      return true;
    });
    entries.assign(1, {.fd = wake_, .events = POLLIN, .revents = 0});
    auto nextDeadline = now + std::chrono::hours(1);
    for (const Arrival& arrival : waiting) {
      entries.push_back({.fd = arrival.socket, .events = POLLIN, .revents = 0});
      nextDeadline = std::min(nextDeadline, arrival.deadline);
    }
    const auto timeout = std::max(std::chrono::ceil<milliseconds>(nextDeadline - now), milliseconds(0));
    if (Retried([&] { return poll(entries.data(), entries.size(), static_cast<int>(timeout.count())); }) <
        0) {
      continue;
    }
    if (entries[0].revents != 0) Clear(wake_);
    // `entries` follows `waiting` one place on.
    size_t entry = 1;
    std::erase_if(waiting,
                  [&](Arrival& arrival) { return entries[entry++].revents != 0 && !Receive(arrival); });
  }
  for (const Arrival& arrival : waiting) Close(arrival.socket);
}

bool DeadlineServer::Receive(Arrival& arrival) {
  char bytes[kReadAhead];
  const ssize_t count = Retried([&] { return recv(arrival.socket, bytes, sizeof bytes, MSG_DONTWAIT); });
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
  if (count <= 0) {
    Close(arrival.socket);
    return false;
  }
  if (arrival.refused) return true;
  // The worker frees it: a block this large goes back to this thread's arena, not to the worker's cache.
  arrival.received.reserve(kReadAhead);
  arrival.received.append(bytes, count);

  const auto refuse = [&](std::string_view reply) {
    send(arrival.socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(arrival.socket, SHUT_WR);
    arrival.refused = true;
    arrival.received = std::string();
    arrival.deadline = std::min(arrival.deadline, SteadyClock::now() + kLinger);
    return true;
  };
  const std::string_view received = arrival.received;
  for (size_t end; (end = received.find('\n', arrival.lineStart)) != received.npos;) {
    const size_t length = end - arrival.lineStart - (end > arrival.lineStart && received[end - 1] == '\r');
    if (length > kLongestLine) return refuse(arrival.lines == 0 ? kUriTooLong : kHeadTooLarge);
    arrival.lineStart = end + 1;
    if (length == 0) {
      if (arrival.lineStart > kLongestHead) return refuse(kHeadTooLarge);
      Dispatch(std::move(arrival));
      return false;
    }
    if (++arrival.lines > kMostHeaderLines + 1) return refuse(kHeadTooLarge);
  }
  if (received.size() - arrival.lineStart > kLongestLine) {
    return refuse(arrival.lines == 0 ? kUriTooLong : kHeadTooLarge);
  }
  if (received.size() > kLongestHead) return refuse(kHeadTooLarge);
  return true;
}

void DeadlineServer::Dispatch(Arrival arrival) {
  const std::string_view head = arrival.received;
  const size_t target = head.find(' ') + 1;
  const bool apart = target > 0 && head.substr(target).starts_with(options_.apartPrefix);
  (apart ? apartWorkers_ : workers_).Add(std::move(arrival));
}

void DeadlineServer::Serve(Arrival arrival) {
  bool serving = false;
  {
    const std::scoped_lock lock(mutex_);
    serving = !stopping_;
    if (serving) serving_.insert(arrival.socket);
  }
  if (serving) {
    DeadlineStream stream(arrival.socket, arrival.deadline, std::move(arrival.received));
    bool closed = false;
    process_request(stream, /*close_connection=*/true, closed, {});
  }
  {
    const std::scoped_lock lock(mutex_);
    serving_.erase(arrival.socket);
  }
  Close(arrival.socket);
}

DeadlineServer::Workers::Workers(DeadlineServer& server, size_t count) {
  for (size_t worker = 0; worker < count; ++worker) {
    threads_.emplace_back([this, &server] {
      std::unique_lock lock(mutex_);
      for (;;) {
        ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Arrival arrival = std::move(queue_.front());
        queue_.erase(queue_.begin());
        lock.unlock();
        server.Serve(std::move(arrival));
        lock.lock();
      }
    });
  }
}

void DeadlineServer::Workers::Add(Arrival arrival) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(arrival));
  }
  ready_.notify_one();
}

void DeadlineServer::Workers::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

}  // namespace veyloran::server
