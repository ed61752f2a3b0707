#pragma once

#include <chrono>
#include <cstddef>

/// What the system tells of a socket, for choosing who gives up a place: plain facts, read when asked.
namespace veyloran::server::socket_facts {

/// The deepest listen backlog that the system allows.
int DeepestBacklog();
/// How many connections wait in the backlog of the listening `socket` to be accepted.
size_t InBacklog(int socket);
/// How long ago the system last received bytes on the connected `socket`, or since it connected when its peer
/// has sent none: the least time that it has been connected, however long it waited in the backlog.
std::chrono::milliseconds SinceLastReceived(int socket);
/// Whether bytes that the peer sent wait in `socket`, not read yet.
bool HasUnread(int socket);
/// Whether bytes written to the connected `socket` wait in it, not sent yet, as when the peer has no room
/// for them.
bool HasUnsent(int socket);

}  // namespace veyloran::server::socket_facts
