#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/turn.h"

namespace veyloran::server {

/// A request as the server has read it, whole.
struct HttpRequest {
  std::string method;
  /// The target's path, its escapes decoded, without the query.
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  /// The value of the first header of that name, in any case; empty when there is none.
  std::string_view Header(std::string_view name) const;
};

/// A regular file to send, or a part of it, read as it goes.
class FilePart {
 public:
  /// The whole file `name` of `folder`; nothing when it is missing, unreadable, no regular file, or not
  /// really in the folder. A link in it may lead to another of its files, or to one in a folder below it, but
  /// not out of it; the folder itself may be reached through links. Only a regular file in the folder is ever
  /// opened to be read, so that opening waits for nothing, even on a pipe, and wakes no device.
  static std::optional<FilePart> Open(const char* folder, const char* name);
  FilePart(FilePart&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)),
        size_(other.size_),
        offset_(other.offset_),
        length_(other.length_) {}
  FilePart& operator=(FilePart&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    size_ = other.size_;
    offset_ = other.offset_;
    length_ = other.length_;
    return *this;
  }
  ~FilePart();

  /// Of the whole file.
  std::uint64_t size() const { return size_; }
  /// What is still to be sent.
  std::uint64_t length() const { return length_; }
  /// Sends only `length` bytes from `offset` on.
  void Narrow(std::uint64_t offset, std::uint64_t length) {
    offset_ = offset;
    length_ = length;
  }
  /// Reads the next bytes into `block`, at most its size; gives how many, 0 at the end or on a failure.
  size_t ReadNext(std::string& block);

 private:
  FilePart(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size), length_(size) {}

  int descriptor_;
  std::uint64_t size_;
  std::uint64_t offset_ = 0;
  std::uint64_t length_;
};

struct HttpReply {
  int status = 200;
  /// Besides the length, the type and the closing of the connection, which the server adds.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string contentType;
  std::string body;
  /// Sent in place of the body.
  std::optional<FilePart> file;
};

/// What the handler of a call has of its connection, from whichever thread the call goes on.
class Asker {
 public:
  virtual ~Asker() = default;
  /// Shared with whatever holds the call's next step: a hash, a timer.
  virtual const std::shared_ptr<Turn>& turn() const = 0;
  /// Runs `step` on a command thread, if it takes the call's turn there; it is dropped when the peer has left
  /// meanwhile. A step that throws answers 500.
  virtual void Resume(std::function<void()> step) = 0;
  /// Sends the reply, once.
  virtual void Answer(HttpReply reply) = 0;
};

/// An HTTP/1.1 server for hostile peers, one request a connection. One thread reads every request and writes
/// every reply, as they come, so a slow peer costs a socket and not a thread. Each request is read once, by
/// one parser, within bounds: its head, its body, and the time from its connection; bodies of any size share
/// one budget. The places, connections and open files, are bounded too, and calls and downloads each keep a
/// quarter of them. Only a slow peer gives up its place to another: one that lingers after its reply, one
/// still short of its request a while after it connected, or the slowest download whose peer does not keep
/// up, leaving what it was sent waiting. A request read whole is never closed to make room: it waits for a
/// place of its kind, holding the one it has. With no place to be had, newcomers wait in the listen backlog.
class HttpServer {
 public:
  /// Runs on the reading thread, as it only opens a file.
  using Handler = std::function<HttpReply(const HttpRequest&)>;
  /// Runs on a command thread with the call's turn, and answers then or later, through the asker.
  using CallHandler = std::function<void(const HttpRequest&, const std::shared_ptr<Asker>&)>;

  struct Route {
    std::string method;
    /// What the decoded path starts with.
    std::string pathPrefix;
    /// One of the two: a call, whose peer is waited for; or a download, which holds a file as it goes.
    CallHandler call;
    Handler download;
  };

  struct Options {
    /// From the connection to the last byte of the request.
    std::chrono::milliseconds requestDeadline;
    size_t commandThreads;
    std::vector<Route> routes;
  };

  explicit HttpServer(Options options);
  /// Closes every connection, waits for the commands under way, and joins.
  ~HttpServer();

  /// Serves `port` of `host`, or any free port when it is 0, and gives the port; nothing when it cannot be
  /// had.
  std::optional<int> Listen(const std::string& host, int port);

 private:
  class Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace veyloran::server
