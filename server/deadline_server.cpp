#include "server/deadline_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace veyloran::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// What a response may wait for each write, as the library does.
constexpr milliseconds kWriteLimit{5000};
constexpr size_t kReadAhead = 4096;

/// A connection whose reads fail once the deadline has passed; writes wait for a while each.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, SteadyClock::time_point deadline) : socket_(socket), deadline_(deadline) {}

  bool is_readable() const override {
    if (next_ < end_) return true;
    const auto left = std::chrono::ceil<milliseconds>(deadline_ - SteadyClock::now());
    return left.count() > 0 && Wait(POLLIN, left);
  }
  bool is_writable() const override { return Wait(POLLOUT, kWriteLimit); }

  ssize_t read(char* bytes, size_t size) override {
    if (next_ == end_) {
      if (!is_readable()) return -1;
      const ssize_t received = Retried([&] { return recv(socket_, buffer_, sizeof buffer_, 0); });
      if (received <= 0) return received;
      next_ = 0;
      end_ = static_cast<size_t>(received);
    }
    const size_t taken = std::min(size, end_ - next_);
    std::copy_n(buffer_ + next_, taken, bytes);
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
  template <typename Call>
  static ssize_t Retried(const Call& call) {
    ssize_t result;
    do result = call();
    while (result < 0 && errno == EINTR);
    return result;
  }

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
  char buffer_[kReadAhead];
  size_t next_ = 0;
  size_t end_ = 0;
};

}  // namespace

bool DeadlineServer::process_and_close_socket(socket_t socket) {
  bool served = false;
  {
    DeadlineStream stream(socket, SteadyClock::now() + requestDeadline_);
    bool closed = false;
    served = process_request(stream, /*close_connection=*/true, closed, {});
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace veyloran::server
