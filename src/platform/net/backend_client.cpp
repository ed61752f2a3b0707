/*
 * Calls cloud functions over HTTP and turns their JSON replies into ordered values. Call copies
 * the shared request, adds the function name and the command, and starts a job; Exchange fetches
 * and parses there, and the job's result is a second function that logs a failure and runs the
 * callback. Failures of transport and of parsing reach the callback by the same path.
 */
#include "platform/net/backend_client.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace veyloran {
namespace {

constexpr std::uint64_t kMaxReplyBytes = 4 << 20;
/// Printing a value recurses, so one nested without end could exhaust the stack.
constexpr int kMaxValueDepth = 16;

/// The number between the first "n" of a key and the next.
std::optional<int> PositionOf(std::string_view key) {
  const auto pieces = Split(key, "n");
  return pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
}

std::string CallBody(std::string_view command) {
  // Invalid UTF-8 in the command is replaced rather than making dump throw.
  return nlohmann::json{{"Send", command}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Result<BackendReply> Exchange(const HttpRequest& request, std::stop_token stop) {
  const auto body = FetchBody(request, std::move(stop));
  if (!body) return body.failure();
  return ParseReturn(*body);
}

}  // namespace

Result<BackendReply> ParseReturn(std::string_view json) {
  // Values nested deeper than the limit are discarded during parsing, before dump could recurse
  // into them.
  const auto shallow = [](int depth, auto, const auto&) { return depth <= kMaxValueDepth; };
  const auto table = nlohmann::json::parse(json, shallow, /*allow_exceptions=*/false);
  if (!table.is_object()) return Error{"the reply is no table"};
  BackendReply reply{std::vector<std::string>(table.size()), std::string(json)};
  bool hasResult = false;
  for (const auto& [key, value] : table.items()) {
    const auto position = PositionOf(key);
    // Positions must lie within the number of keys: n0, n1 and n2 fill three slots, but n0 with n5
    // is refused, as 5 is not below 2. This also bounds the write below.
    if (!position || *position < 0 || std::cmp_greater_equal(*position, table.size())) {
      return Error{"a key of the reply names no position in it"};
    }
    // Strings are stored without quotes; other values keep their JSON form, such as 5 or true.
    reply.values[*position] = value.is_string() ? value.get<std::string>() : value.dump();
    hasResult |= *position == 0;
  }
  if (!hasResult) return Error{"the reply has no value 0"};
  return reply;
}

BackendClient::BackendClient(Jobs& jobs, const Settings& settings, int channel)
    : jobs_(jobs),
      common_{.url = JoinUrl(settings.Text("backend.url"), "functions/"),
              .headers = {{"X-Application-Id", settings.Text(fmt::format("backend.app_id{}", channel))},
                          {"X-REST-Key", settings.Text(fmt::format("backend.rest_key{}", channel))}},
              .timeLimit = std::chrono::seconds(settings.Number("backend.time_limit")),
              .maxBodyBytes = kMaxReplyBytes} {}

void BackendClient::Call(std::string_view function, std::string_view command, Callback callback) {
  HttpRequest request = common_;
  request.url += function;
  request.jsonBody = CallBody(command);
  // The job owns copies of all it needs and never touches the client, which may be destroyed while
  // the request is under way.
  jobs_.Start(lifetime_, [request = std::move(request), stop = stop_.get_token(),
                          callback = std::move(callback)]() mutable {
    return [reply = Exchange(request, stop), callback = std::move(callback)] {
      if (!reply) LogFailure(reply.error());
      callback(reply);
    };
  });
}

void BackendClient::LogFailure(std::string_view reason) { LogWarning("调用失败, 失败原因为： {}", reason); }

}  // namespace veyloran
