#include "server/socket_facts.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <fstream>

namespace veyloran::server::socket_facts {
namespace {

/// Where the system does not tell its deepest backlog: it cuts a deeper one to what it allows.
constexpr int kDeepBacklog = 65535;

bool Info(int socket, tcp_info& info) {
  socklen_t length = sizeof info;
  return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0;
}

}  // namespace

int DeepestBacklog() {
  std::ifstream file("/proc/sys/net/core/somaxconn");
  int deepest = 0;
  return file >> deepest && deepest > 0 ? deepest : kDeepBacklog;
}

size_t InBacklog(int socket) {
  tcp_info info{};
  // For a listening socket, the system tells there how many wait to be accepted.
  return Info(socket, info) ? info.tcpi_unacked : 0;
}

std::chrono::milliseconds SinceLastReceived(int socket) {
  tcp_info info{};
  return std::chrono::milliseconds(Info(socket, info) ? info.tcpi_last_data_recv : 0);
}

bool HasUnread(int socket) {
  int waiting = 0;
  return ioctl(socket, FIONREAD, &waiting) == 0 && waiting > 0;
}

bool HasUnsent(int socket) {
  int waiting = 0;
  // When the system cannot tell, the peer counts as one that may be slow.
  return ioctl(socket, SIOCOUTQNSD, &waiting) != 0 || waiting > 0;
}

}  // namespace veyloran::server::socket_facts
