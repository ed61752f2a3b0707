#pragma once

#include <httplib.h>

#include <chrono>

namespace veyloran::server {

/// An HTTP server that serves one request a connection and gives the reading of each a deadline as a whole.
/// The library's own limit is for each read, so a client that sends a byte now and then would keep a worker
/// for as long as it liked.
class DeadlineServer : public httplib::Server {
 public:
  explicit DeadlineServer(std::chrono::milliseconds requestDeadline) : requestDeadline_(requestDeadline) {}

 private:
  bool process_and_close_socket(socket_t socket) override;

  std::chrono::milliseconds requestDeadline_;
};

}  // namespace veyloran::server
