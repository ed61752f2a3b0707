#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace veyloran {

/// A crowd of downloads that each read their reply at a bounded rate, as players on slow lines would, into a
/// small receive buffer, so that the server's sends to them are held back. Each is a bare socket; one thread
/// drives them all, from the moment they are made until they are stopped.
class SlowDownloads {
 public:
  struct Pace {
    /// What each reads a second, at most.
    size_t bytesPerSecond = 300'000;
    /// Each socket's receive buffer in bytes.
    int receiveBuffer = 4096;
  };

  /// How the crowd has fared so far.
  struct Tally {
    /// Whose reply has begun, with any status but 503.
    int replied = 0;
    /// Of those, closed since, whether their reply was whole or not.
    int ended = 0;
    /// Whose reply is a 503.
    int refused = 0;
    /// Closed, or never let in, without a byte of a reply.
    int closedWithoutAByte = 0;
    /// Still open, without a byte of a reply.
    int waiting = 0;
    /// What has arrived in all, heads included.
    std::uint64_t bytes = 0;
  };

  /// `count` connections to `port` on loopback, each sending `request` as soon as it is connected.
  SlowDownloads(int port, std::string request, int count, Pace pace);
  SlowDownloads(int port, std::string request, int count)
      : SlowDownloads(port, std::move(request), count, {}) {}
  SlowDownloads(const SlowDownloads&) = delete;
  SlowDownloads& operator=(const SlowDownloads&) = delete;
  /// Stops them.
  ~SlowDownloads();

  Tally Count() const;
  /// Ends the reading and closes every connection; the tally stays as it was then.
  void Stop();

 private:
  void Drive(std::stop_token stop, int port, std::string request, int count, Pace pace);

  mutable std::mutex mutex_;
  Tally tally_;
  std::jthread driver_;
};

}  // namespace veyloran
