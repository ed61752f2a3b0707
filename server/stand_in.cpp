#include "server/stand_in.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "server/cloud_functions.h"
#include "server/deadline_server.h"
#include "server/secrets.h"

namespace veyloran::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::int64_t kMaxRequestBytes = 1 << 20;
/// Each holds a connection for at most its request's deadline, so that many slow clients are needed to keep
/// out the rest, and those only for that long.
constexpr size_t kThreads = 32;

enum Status {
  kBadRequest = 400,
  kUnauthorized = 401,
  kNotFound = 404,
  kLengthRequired = 411,
  kTooLarge = 413,
  kServerError = 500,
};

void Refuse(Response& response, Status status) { response.status = status; }

/// The library would read a chunked, compressed or unannounced body whatever its size.
std::optional<Status> BodyFault(const Request& request) {
  if (request.method == "GET") return std::nullopt;
  const auto length = ParseInt64(request.get_header_value("Content-Length"));
  if (!length || request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) {
    return kLengthRequired;
  }
  if (*length < 0 || *length > kMaxRequestBytes) return kTooLarge;
  return std::nullopt;
}

}  // namespace

class StandIn::Service {
 public:
  Service(const Options& options, Settings settings, const Clock& clock)
      : settings_(std::move(settings)),
        served_(options.downloadFolder / "ABCs"),
        functions_(options.dataFolder, settings_.Text("backend.duel_guard"), clock),
        http_(options.requestDeadline) {
    http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_.set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    http_.set_socket_options([](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_.set_pre_routing_handler([](const Request& request, Response& response) {
      const auto fault = BodyFault(request);
      if (fault) Refuse(response, *fault);
      return fault ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
    });
    http_.Post("/functions/([A-Za-z0-9]{1,40})", std::bind_front(&Service::CallFunction, this));
    http_.Get(R"(/ABCs/([A-Za-z0-9_]{1,40}(\.text)?))", std::bind_front(&Service::ServeFile, this));
  }

  ~Service() {
    http_.stop();
    if (listener_.joinable()) listener_.join();
  }

  /// Gives the port, or nothing when it cannot be had.
  std::optional<int> Listen(const std::string& host, int port) {
    if (port == 0) {
      port = http_.bind_to_any_port(host);
    } else if (!http_.bind_to_port(host, port)) {
      port = -1;
    }
    if (port < 0) return std::nullopt;
    listener_ = std::thread([this] { http_.listen_after_bind(); });
    // Until then `stop` would be ignored.
    while (!http_.is_running()) std::this_thread::yield();
    return port;
  }

 private:
  bool IsOfChannel(const Request& request, int channel) const {
    return SameSecret(request.get_header_value("X-Application-Id"),
                      settings_.Text(fmt::format("backend.app_id{}", channel))) &&
           SameSecret(request.get_header_value("X-REST-Key"),
                      settings_.Text(fmt::format("backend.rest_key{}", channel)));
  }

  void CallFunction(const Request& request, Response& response) {
    if (!IsOfChannel(request, 0) && !IsOfChannel(request, 1)) return Refuse(response, kUnauthorized);
    const auto body = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!body.contains("Send") || !body["Send"].is_string()) return Refuse(response, kBadRequest);
    try {
      const auto reply = functions_.Run(request.matches.str(1), body["Send"].get<std::string>());
      if (!reply) return Refuse(response, kNotFound);
      response.set_content(nlohmann::json{{"n0", *reply}}.dump(), "application/json");
    } catch (const std::exception& error) {
      LogError("the stand-in failed in {}: {}", request.matches.str(1), error.what());
      Refuse(response, kServerError);
    }
  }

  void ServeFile(const Request& request, Response& response) const {
    const auto [header, account] = httplib::make_basic_authentication_header(
        settings_.Text("download.user"), settings_.Text("download.password"));
    if (!SameSecret(request.get_header_value(header), account)) {
      response.set_header("WWW-Authenticate", R"(Basic realm="Veyloran")");
      return Refuse(response, kUnauthorized);
    }
    auto bytes = ReadFile(served_ / request.matches.str(1));
    if (!bytes) return Refuse(response, kNotFound);
    response.body = std::move(*bytes);
    response.set_header("Content-Type", "application/octet-stream");
  }

  const Settings settings_;
  const Path served_;
  CloudFunctions functions_;
  DeadlineServer http_;
  std::thread listener_;
};

Result<std::unique_ptr<StandIn>> StandIn::Start(const Options& options, const Settings& settings,
                                                const Clock& clock) {
  if (const auto created = CreateFolder(options.dataFolder); !created) return created.failure();
  std::unique_ptr<Service> service;
  try {
    service = std::make_unique<Service>(options, settings, clock);
  } catch (const std::exception& error) {
    return Error{
        fmt::format("cannot open the server's data in {}: {}", options.dataFolder.string(), error.what())};
  }
  const auto port = service->Listen(options.host, options.port);
  if (!port) return Error{fmt::format("cannot listen on {} port {}", options.host, options.port)};
  return std::unique_ptr<StandIn>(
      new StandIn(std::move(service), fmt::format("http://{}:{}/", options.host, *port)));
}

StandIn::StandIn(std::unique_ptr<Service> service, std::string url)
    : service_(std::move(service)), url_(std::move(url)) {}

StandIn::~StandIn() = default;

void StandIn::FillEmptyUrls(Settings& settings) const {
  for (const char* key : {"backend.url", "download.url"}) {
    if (settings.Text(key).empty()) settings.Set(key, url_);
  }
}

}  // namespace veyloran::server
