/*
 * Drives many non-blocking sockets from one thread with epoll. `Drive` connects them all, sends
 * each its request, and then lets each read only as much as its allowance, which is topped up by
 * the time that has passed. The thread publishes a fresh tally after each grant, and `Count`
 * copies it under the mutex; all other state belongs to the thread alone.
 */
#include "support/slow_downloads.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <vector>

namespace veyloran {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How often each download is granted what it may read.
constexpr std::chrono::milliseconds kTick{10};
/// What a download that was held up may read at once to catch up, in seconds of its pace.
constexpr double kMostAhead = 0.05;
/// Enough of a reply to tell its status: "HTTP/1.1 503".
constexpr size_t kStatusLine = 12;

// Goes from connecting to sending, while `unsent` holds something, and then to reading. `closed`
// means that it is no longer watched; its descriptor stays open until `Drive` ends.
struct Download {
  int socket = -1;
  bool connected = false;
  bool closed = false;
  /// Of the request.
  std::string unsent;
  /// The first bytes of the reply, up to its status.
  std::string start;
  std::uint64_t bytes = 0;
  /// What it may read now.
  double allowance = 0;
  /// The events it is watched for.
  std::uint32_t watched = 0;
};

}  // namespace

// `driver_` is declared last, so the mutex and the tally exist before the thread starts.
SlowDownloads::SlowDownloads(int port, std::string request, int count, Pace pace)
    : driver_([this, port, request = std::move(request), count, pace](std::stop_token stop) {
        Drive(stop, port, request, count, pace);
      }) {}

SlowDownloads::~SlowDownloads() { Stop(); }

SlowDownloads::Tally SlowDownloads::Count() const {
  const std::scoped_lock lock(mutex_);
  return tally_;
}

void SlowDownloads::Stop() {
  // Lets the destructor follow an explicit `Stop` without joining twice.
  if (!driver_.joinable()) return;
  driver_.request_stop();
  driver_.join();
}

void SlowDownloads::Drive(std::stop_token stop, int port, std::string request, int count, Pace pace) {
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  ASSERT_GE(poller, 0);
  std::vector<Download> downloads(count);
  // An event carries the index of its download, so the vector must not change size. With no events
  // asked for, epoll still reports errors and hang-ups.
  const auto watch = [&](Download& download, std::uint32_t events) {
    if (download.watched == events) return;
    epoll_event entry{.events = events,
                      .data = {.u32 = static_cast<std::uint32_t>(&download - &downloads[0])}};
    epoll_ctl(poller, EPOLL_CTL_MOD, download.socket, &entry);
    download.watched = events;
  };
  const auto end = [&](Download& download) {
    epoll_ctl(poller, EPOLL_CTL_DEL, download.socket, nullptr);
    download.closed = true;
  };

  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  for (Download& download : downloads) {
    download.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    EXPECT_GE(download.socket, 0);
    // Set before connecting, as the window offered in the handshake depends on it.
    setsockopt(download.socket, SOL_SOCKET, SO_RCVBUF, &pace.receiveBuffer, sizeof pace.receiveBuffer);
    download.unsent = request;
    const int connected =
        connect(download.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    epoll_event entry{.events = EPOLLOUT,
                      .data = {.u32 = static_cast<std::uint32_t>(&download - &downloads[0])}};
    if ((connected != 0 && errno != EINPROGRESS) ||
        epoll_ctl(poller, EPOLL_CTL_ADD, download.socket, &entry) != 0) {
      download.closed = true;
    }
    download.watched = EPOLLOUT;
  }

  std::array<char, 1 << 16> block;
  // Reads what it may now; all that is left once the connection has failed, as nothing more comes.
  const auto read = [&](Download& download, bool failed) {
    for (;;) {
      // An allowance below one byte is cut to 0 and ends the reading.
      const size_t wanted = failed ? block.size() : std::min<size_t>(block.size(), download.allowance);
      if (wanted == 0) break;
      const ssize_t count = recv(download.socket, block.data(), wanted, 0);
      if (count < 0 && errno == EAGAIN) break;
      if (count <= 0) {
        end(download);
        return;
      }
      download.bytes += count;
      // A failed connection is drained regardless of its allowance, so the difference can be
      // negative.
      download.allowance = std::max(0.0, download.allowance - count);
      if (download.start.size() < kStatusLine) {
        download.start.append(block.data(), std::min<size_t>(count, kStatusLine - download.start.size()));
      }
      // One block per event; epoll reports the socket again while data is left.
      if (!failed) break;
    }
    // Otherwise unread data would wake `epoll_wait` at once, again and again, with nothing allowed
    // to be read.
    if (download.allowance < 1) watch(download, 0);
  };
  // Counts everything afresh into a local tally, so that `Count` never sees one half done.
  const auto publish = [&] {
    Tally tally;
    for (const Download& download : downloads) {
      tally.bytes += download.bytes;
      if (download.bytes == 0) {
        ++(download.closed ? tally.closedWithoutAByte : tally.waiting);
      } else {
        if (download.start.starts_with("HTTP/1.1 503")) {
          ++tally.refused;
        } else {
          ++tally.replied;
          tally.ended += download.closed;
        }
      }
    }
    const std::scoped_lock lock(mutex_);
    tally_ = tally;
  };

  // `epoll_wait` rejects room for 0 events, so a crowd of none still gets one.
  std::vector<epoll_event> events(std::max(count, 1));
  auto granted = SteadyClock::now();
  while (!stop.stop_requested()) {
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), kTick.count());
    for (int event = 0; event < ready; ++event) {
      Download& download = downloads[events[event].data.u32];
      const std::uint32_t happened = events[event].events;
      if (download.closed) continue;
      if (!download.connected) {
        // The first event only says that the connection attempt is over; whether it succeeded is
        // in `SO_ERROR`.
        int failure = 0;
        socklen_t length = sizeof failure;
        getsockopt(download.socket, SOL_SOCKET, SO_ERROR, &failure, &length);
        if (failure != 0) {
          end(download);
          continue;
        }
        download.connected = true;
      }
      if (!download.unsent.empty()) {
        const ssize_t sent =
            send(download.socket, download.unsent.data(), download.unsent.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN) {
          end(download);
          continue;
        }
        // After a partial send the rest stays here and the socket stays watched for writing.
        if (sent > 0) download.unsent.erase(0, sent);
        // Read from the next grant on.
        if (download.unsent.empty()) watch(download, 0);
        continue;
      }
      // A server that merely finishes sending sets neither flag; its last bytes are still read at
      // the set pace until `recv` gives 0.
      read(download, (happened & (EPOLLERR | EPOLLHUP)) != 0);
    }
    const auto now = SteadyClock::now();
    // Events can end the wait early, so grants go by the time elapsed and not by rounds of the
    // loop.
    if (now - granted < kTick) continue;
    const double seconds = std::chrono::duration<double>(now - granted).count();
    granted = now;
    for (Download& download : downloads) {
      if (download.closed || !download.unsent.empty()) continue;
      // At 300,000 bytes a second, 10 ms add 3,000 bytes and the cap is 15,000. After 200 ms
      // without a grant a download gets 15,000, not 60,000.
      download.allowance =
          std::min(download.allowance + seconds * pace.bytesPerSecond, kMostAhead * pace.bytesPerSecond);
      if (download.allowance >= 1) watch(download, EPOLLIN);
    }
    publish();
  }
  // Takes in what was read since the last grant, so the tally is final once `Stop` returns.
  publish();
  for (const Download& download : downloads) {
    if (download.socket >= 0) close(download.socket);
  }
  close(poller);
}

}  // namespace veyloran
