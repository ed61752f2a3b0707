#include "platform/net/http.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/base/text.h"

namespace veyloran {
namespace {

using namespace std::chrono_literals;

constexpr int kStatusOk = 200;

/// Cuts an exchange's connection when its time is up or it is stopped. The HTTP library's own time-outs
/// restart with every byte, and it cannot be interrupted while it connects.
class Watchdog {
 public:
  Watchdog(std::chrono::milliseconds timeLimit, const std::stop_token& stop)
      : deadline_(std::chrono::steady_clock::now() + timeLimit), thread_([this, stop] { Run(stop); }) {}

  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (socket_ >= 0) close(socket_);
  }

  /// Keeps a descriptor of its own, as the library may close and the system reuse the original at any time.
  void Watch(int socket) {
    const std::lock_guard lock(mutex_);
    if (socket_ >= 0) close(socket_);
    socket_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  }

  bool fired() const { return fired_; }

 private:
  void Run(const std::stop_token& stop) {
    const auto finished = [this] { return finished_; };
    std::unique_lock lock(mutex_);
    if (wake_.wait_until(lock, stop, deadline_, finished)) return;
    fired_ = true;
    // Again and again: the socket may not exist yet, or the library may go on to the host's next address.
    do {
      if (socket_ >= 0) shutdown(socket_, SHUT_RDWR);
    } while (!wake_.wait_for(lock, 10ms, finished));
  }

  std::chrono::steady_clock::time_point deadline_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  int socket_ = -1;
  bool finished_ = false;
  std::atomic<bool> fired_ = false;
  std::thread thread_;
};

struct Address {
  std::string origin;
  std::string path;
};

std::optional<Address> SplitUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
  const auto path = url.find('/', url.find("//") + 2);
  if (path == std::string::npos) return Address{url, "/"};
  return Address{url.substr(0, path), url.substr(path)};
}

/// Checks a response as it arrives and passes its body on.
struct Receiver {
  bool Begin(const httplib::Response& response) {
    if (response.status != kStatusOk) return Refuse(fmt::format("status {}", response.status));
    declared = ParseInt64(response.get_header_value("Content-Length"));
    if (!declared && request.needsDeclaredLength) return Refuse("the response declares no length");
    return true;
  }

  bool Take(std::string_view block) {
    received += block.size();
    if (received > request.maxBodyBytes) return Refuse("the response is too large");
    return sink(block) || Refuse("the response could not be stored");
  }

  bool Refuse(std::string reason) {
    refusal = std::move(reason);
    return false;
  }

  const HttpRequest& request;
  const BodySink& sink;
  std::optional<std::int64_t> declared = std::nullopt;
  std::uint64_t received = 0;
  std::optional<std::string> refusal = std::nullopt;
};

Result<> Exchange(const HttpRequest& request, const Address& address, const BodySink& sink,
                  Watchdog& watchdog) {
  httplib::Client client(address.origin);
  if (!client.is_valid()) return Error{"the address is not usable"};
  client.set_follow_location(false);
  client.enable_server_certificate_verification(true);
  client.set_decompress(false);
  client.set_tcp_nodelay(true);
  // The watchdog keeps the time limit and says so; these only have to outlast it.
  const auto outlasting = request.timeLimit + std::chrono::seconds(10);
  client.set_connection_timeout(outlasting);
  client.set_read_timeout(outlasting);
  client.set_write_timeout(outlasting);
  client.set_socket_options([&](int socket) { watchdog.Watch(socket); });
  if (!request.user.empty()) client.set_basic_auth(request.user, request.password);

  Receiver receiver{request, sink};
  httplib::Request message;
  message.method = request.jsonBody ? "POST" : "GET";
  message.path = address.path;
  message.headers.insert(request.headers.begin(), request.headers.end());
  if (request.jsonBody) {
    message.body = *request.jsonBody;
    message.set_header("Content-Type", "application/json");
  }
  message.response_handler = [&](const httplib::Response& response) { return receiver.Begin(response); };
  message.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
    return receiver.Take({data, size});
  };

  const auto result = client.send(message);
  if (receiver.refusal) return Error{*receiver.refusal};
  if (!result) return Error{fmt::format("the exchange failed ({})", httplib::to_string(result.error()))};
  if (result->status != kStatusOk) return Error{fmt::format("status {}", result->status)};
  if (receiver.declared && std::cmp_not_equal(*receiver.declared, receiver.received)) {
    return Error{"the response was cut off"};
  }
  return {};
}

}  // namespace

Result<> Perform(const HttpRequest& request, const BodySink& sink, std::stop_token stop) {
  // Writing to a connection that the peer has closed must be an error, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  const auto address = SplitUrl(request.url);
  if (!address) return Error{"the address is neither http nor https"};
  if (stop.stop_requested()) return Error{"stopped"};

  Watchdog watchdog(request.timeLimit, stop);
  Result<> outcome;
  try {
    outcome = Exchange(request, *address, sink, watchdog);
  } catch (const std::exception& error) {
    outcome = Error{fmt::format("the exchange failed ({})", error.what())};
  }
  if (watchdog.fired()) return Error{stop.stop_requested() ? "stopped" : "no answer in time"};
  return outcome;
}

Result<std::string> FetchBody(const HttpRequest& request, std::stop_token stop) {
  std::string body;
  const auto append = [&](std::string_view block) {
    body += block;
    return true;
  };
  if (const auto done = Perform(request, append, std::move(stop)); !done) return done.failure();
  return body;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
  if (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}/{}", base, path);
}

}  // namespace veyloran
