#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/result.h"

namespace veyloran {

struct HttpRequest {
  /// An absolute http or https address.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Basic authentication; none while `user` is empty.
  std::string user;
  std::string password;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> jsonBody;
  /// For the whole exchange, from connecting to the last byte.
  std::chrono::milliseconds timeLimit{0};
  std::uint64_t maxBodyBytes = 0;
  /// Refuses a response without a content length, whose end cannot be told from a cut.
  bool needsDeclaredLength = false;
};

/// Takes the next block of a response body; false gives up the exchange.
using BodySink = std::function<bool(std::string_view block)>;

/// Performs `request` on the calling thread. Success means status 200 and the whole
/// body handed to `sink`. No redirect is followed, so credentials reach the named host only, and an https
/// peer must show a valid certificate. `stop` ends the exchange at once. An error never holds a credential.
Result<> Perform(const HttpRequest& request, const BodySink& sink, std::stop_token stop);

/// The same, with the body held in memory.
Result<std::string> FetchBody(const HttpRequest& request, std::stop_token stop);

/// `base` and `path` with exactly one "/" between them.
std::string JoinUrl(std::string_view base, std::string_view path);

}  // namespace veyloran
