/*
 * Talks to a loopback port over one blocking socket, connected in the constructor and closed in
 * the destructor. Sending blocks while the server leaves its data unread, whereas each read first
 * waits in poll, so that a silent server costs no more than the given limit. The methods share
 * only the socket, so what one of them reads is gone for the next.
 */
#include "support/raw_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace veyloran {

RawClient::RawClient(int port, int receiveBuffer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Set before connecting, as TCP settles its window scaling in the handshake.
  if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

RawClient::~RawClient() { close(socket_); }

void RawClient::Send(std::string_view text) const {
  while (!text.empty()) {
    const ssize_t sent = send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(sent);
  }
}

std::string RawClient::Receive(std::chrono::milliseconds limit, std::string_view until) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::string received;
  char bytes[4096];
  for (;;) {
    // Rounded up, so that 0.4 ms left waits 1 ms rather than spinning on zero; below, a negative
    // rest becomes 0, as poll would take it for no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
    if (poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return received;
    const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
    if (count <= 0) return received;
    received.append(bytes, count);
    // Searches all that has come, so a match split between two reads is found.
    if (!until.empty() && received.find(until) != std::string::npos) return received;
  }
}

size_t RawClient::Drop(size_t bytes, std::chrono::milliseconds limit) const {
  pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
  if (poll(&entry, 1, static_cast<int>(limit.count())) <= 0) return 0;
  thread_local char dropped[1 << 16];
  const ssize_t count = recv(socket_, dropped, std::min(bytes, sizeof dropped), 0);
  return count > 0 ? count : 0;
}

bool RawClient::IsClosed(std::chrono::milliseconds limit) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
    if (poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return false;
    char bytes[512];
    // Data still arriving is discarded; a reset counts as closed, like an orderly end.
    if (recv(socket_, bytes, sizeof bytes, 0) <= 0) return true;
  }
}

}  // namespace veyloran
