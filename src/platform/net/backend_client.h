#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/jobs.h"
#include "platform/base/result.h"
#include "platform/net/http.h"

namespace veyloran {

class Settings;

/// What a cloud function returned.
struct BackendReply {
  /// Ordered by the positions in their keys; there is always a value 0.
  std::vector<std::string> values;
  /// The table as it arrived, for the log.
  std::string text;
};

/// Reads a reply table. A key without a position inside the table, or no value 0, is an error.
Result<BackendReply> ParseReturn(std::string_view json);

/// Calls the backend's cloud functions (docs/protocol.md). Calls in flight end with the client, unanswered.
class BackendClient {
 public:
  using Callback = std::function<void(const Result<BackendReply>&)>;

  /// `channel` is 0 or 1, and chooses the application id and REST key.
  BackendClient(Jobs& jobs, const Settings& settings, int channel);
  ~BackendClient() { stop_.request_stop(); }

  /// Returns at once; `callback` runs once, later, on the main thread. A failure is logged.
  void Call(std::string_view function, std::string_view command, Callback callback);

  static void LogFailure(std::string_view reason);

 private:
  Jobs& jobs_;
  HttpRequest common_;
  std::stop_source stop_;
  Lifetime lifetime_;
};

}  // namespace veyloran
