#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/settings.h"

namespace veyloran {

/// A loopback server that answers each request with the next bytes the test has queued, right or wrong, and
/// then hangs up. With nothing queued it stays silent and keeps the connection open.
class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();

  const std::string& url() const { return url_; }
  /// The default settings with both addresses pointing here.
  Settings settings() const;

  void QueueBytes(std::string bytes);
  /// A sound response with this body.
  void QueueBody(std::string_view body);
  /// A sound backend reply with these fields joined by "#".
  void QueueReply(std::string_view fields);

  /// Each request so far, head and body.
  std::vector<std::string> requests() const;
  /// The command text of each backend call so far.
  std::vector<std::string> commands() const;

 private:
  void Serve();

  int listener_;
  std::string url_;
  mutable std::mutex mutex_;
  std::deque<std::string> responses_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace veyloran
