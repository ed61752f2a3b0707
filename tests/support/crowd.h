#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace veyloran {

/// A crowd of connections that each send a request and read its reply, as many peers would at once.
/// Each is a bare socket that sends its request as far as the socket takes it, never waiting for the server
/// to read it, and reads whatever of the reply arrives, at a bounded pace, as players on slow lines would, or
/// as fast as it comes. They are driven from a process of their own, from the moment they are made until
/// they are stopped, so that neither their work nor their memory is counted with the test's or an in-process
/// server's; what they come to is shared back to the test's process.
class Crowd {
 public:
  struct Options {
    /// What each reads a second, at most; 0 for as fast as it comes.
    size_t bytesPerSecond = 0;
    /// Each socket's receive buffer in bytes, or 0 for the system's. A small one holds back the server's
    /// sends.
    int receiveBuffer = 0;
    /// Whether a connection whose reply has ended, or that was closed, is followed by a new one, so that
    /// the crowd keeps its count of requests in flight.
    bool renewed = false;
    /// What each sends again every `every` once its request is sent, if anything: a peer that never ends its
    /// request, and sends a header line or a byte of its body now and then.
    std::string trickle;
    std::chrono::milliseconds every{0};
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
    /// What went wrong in the crowd itself (a socket it could not make, say), rather than in the server;
    /// each is reported as a failure of the test too.
    int failures = 0;

    /// Replies begun in all, refusals included.
    int Replies() const { return replied + refused; }
  };

  /// What the connection numbered so sends: those first opened are numbered from 0 to `count - 1`, and
  /// each that follows another takes the next number. It is called in the crowd's own process, forked from
  /// the test's with none of its other threads, so it should make the request from what it holds, taking no
  /// lock that they may have held; what it changes is not seen by the test.
  using RequestOf = std::function<std::string(int number)>;

  /// `count` connections to `port` on loopback, each sending `request` as soon as it is connected.
  Crowd(int port, std::string request, int count, Options options);
  Crowd(int port, std::string request, int count) : Crowd(port, std::move(request), count, {}) {}
  /// `count` connections to `port` on loopback, each sending its own request as soon as it is connected.
  Crowd(int port, RequestOf requestOf, int count, Options options);
  Crowd(int port, RequestOf requestOf, int count) : Crowd(port, std::move(requestOf), count, {}) {}
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  /// Stops them.
  ~Crowd();

  Tally Count() const;
  /// Ends the sending and reading and closes every connection, once the crowd's process has ended; the
  /// tally stays as it was then.
  void Stop();

  struct Shared;

 private:
  /// Starts the crowd's process, where the connection numbered so sends what `requestOf` gives.
  void Start(int port, const std::function<std::shared_ptr<const std::string>(int)>& requestOf, int count,
             Options options);
  /// Reports as failures of the test those of the crowd's tally not reported yet.
  void Report() const;

  Shared* shared_ = nullptr;
  pid_t driver_ = -1;
  mutable std::mutex mutex_;
  mutable Tally last_;
  mutable int reported_ = 0;
};

}  // namespace veyloran
