#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace veyloran {

/// A client on a bare socket that sends and reads as slowly as it likes.
class RawClient {
 public:
  /// `receiveBuffer`: the socket's receive buffer in bytes, or 0 for the system's.
  explicit RawClient(int port, int receiveBuffer = 0);
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient();

  /// Whatever the server lets through; a closed connection takes nothing.
  void Send(std::string_view text) const;
  /// What arrives until the server closes the connection, or `until` has arrived if it is given, or for at
  /// most `limit`.
  std::string Receive(std::chrono::milliseconds limit, std::string_view until = "") const;
  /// Reads and drops at most `bytes` of what has arrived, waiting for it at most `limit`; gives how many
  /// arrived, 0 once the connection is closed.
  size_t Drop(size_t bytes, std::chrono::milliseconds limit) const;
  /// Whether the server has closed the connection, after waiting at most `limit` for it.
  bool IsClosed(std::chrono::milliseconds limit) const;

 private:
  int socket_;
};

}  // namespace veyloran
