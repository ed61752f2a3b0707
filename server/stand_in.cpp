#include "server/stand_in.h"

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
/// The heads of requests arrive without a worker, so these are busy only for as long as their answers take.
constexpr size_t kFunctionWorkers = 32;
/// Downloads have workers of their own: a slow reader keeps one for as long as it reads.
constexpr size_t kDownloadWorkers = 8;
constexpr const char* kDownloadPath = "/ABCs/";
/// What a download holds in memory at once.
constexpr size_t kDownloadBlock = 64 * 1024;

enum Status {
  kBadRequest = 400,
  kUnauthorized = 401,
  kNotFound = 404,
  kLengthRequired = 411,
  kTooLarge = 413,
  kRangeNotSatisfiable = 416,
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

/// An open file that closes with the last of its users.
class OpenFile {
 public:
  explicit OpenFile(const Path& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  /// Nothing when it is no readable file.
  std::optional<size_t> Size() const {
    struct stat status {};
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<size_t>(status.st_size);
  }
  /// Whether `size` bytes were read from `offset` on.
  bool Read(size_t offset, char* bytes, size_t size) const {
    while (size > 0) {
      const ssize_t count = pread(descriptor_, bytes, size, static_cast<off_t>(offset));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      offset += count;
      bytes += count;
      size -= count;
    }
    return true;
  }

 private:
  int descriptor_;
};

/// Whether the one range that a download may ask for lies within the file.
bool IsWithin(const httplib::Range& range, size_t size) {
  const auto [first, last] = range;
  if (first < 0) return last > 0 && static_cast<size_t>(last) <= size;
  return static_cast<size_t>(first) < size &&
         (last < 0 || (first <= last && static_cast<size_t>(last) < size));
}

}  // namespace

class StandIn::Service {
 public:
  Service(const Options& options, Settings settings, const Clock& clock)
      : settings_(std::move(settings)),
        served_(options.downloadFolder / "ABCs"),
        functions_(options.dataFolder, settings_.Text("backend.duel_guard"), clock),
        http_({.requestDeadline = options.requestDeadline,
               .workers = kFunctionWorkers,
               .apartPrefix = kDownloadPath,
               .apartWorkers = kDownloadWorkers}) {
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

  /// Gives the port, or nothing when it cannot be had.
  std::optional<int> Listen(const std::string& host, int port) { return http_.Listen(host, port); }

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
    auto file = std::make_shared<const OpenFile>(served_ / request.matches.str(1));
    const auto size = file->Size();
    if (!size) return Refuse(response, kNotFound);
    // The library sends the one range itself, through the provider.
    if (request.ranges.size() > 1 || (request.ranges.size() == 1 && !IsWithin(request.ranges[0], *size))) {
      response.set_header("Content-Range", fmt::format("bytes */{}", *size));
      return Refuse(response, kRangeNotSatisfiable);
    }
    auto send = [file, block = std::string(kDownloadBlock, '\0')](size_t offset, size_t length,
                                                                  httplib::DataSink& sink) mutable {
      length = std::min(length, block.size());
      return file->Read(offset, block.data(), length) && sink.write(block.data(), length);
    };
    response.set_content_provider(*size, "application/octet-stream", std::move(send));
  }

  const Settings settings_;
  const Path served_;
  CloudFunctions functions_;
  DeadlineServer http_;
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
