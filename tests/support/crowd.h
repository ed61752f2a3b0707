#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace veyloran {

/// A crowd of connections that each send the same request and read its reply, as many peers would at once.
/// Each is a bare socket that sends its request as far as the socket takes it, never waiting for the server
/// to read it, and reads whatever of the reply arrives, at a bounded pace, as players on slow lines would, or
/// as fast as it comes. One thread drives them all, from the moment they are made until they are stopped.
class Crowd {
 public:
  struct Options {
    /// What each reads a second, at most; 0 for as fast as it comes.
    size_t bytesPerSecond = 0;
    /// Each socket's receive buffer in bytes, or 0 for the system's. A small one holds back the server's
    /// sends.
    int receiveBuffer = 0;
    /// Whether a connection whose reply has ended, or that was closed, is followed by a new one with the same
    /// request, so that the crowd keeps its count of requests in flight.
    bool renewed = false;
  };

  /// How the crowd has fared so far, over every connection it has opened.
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
    /// Connections opened in all, those that followed others included.
    int opened = 0;
    /// What has arrived in all, heads included.
    std::uint64_t bytes = 0;

    /// Replies begun in all, refusals included.
    int Replies() const { return replied + refused; }
  };

  /// `count` connections to `port` on loopback, each sending `request` as soon as it is connected.
  Crowd(int port, std::string request, int count, Options options);
  Crowd(int port, std::string request, int count) : Crowd(port, std::move(request), count, {}) {}
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  /// Stops them.
  ~Crowd();

  Tally Count() const;
  /// Ends the sending and reading and closes every connection; the tally stays as it was then.
  void Stop();

 private:
  void Drive(std::stop_token stop, int port, const std::string& request, int count, Options options);

  mutable std::mutex mutex_;
  Tally tally_;
  std::jthread driver_;
};

}  // namespace veyloran
