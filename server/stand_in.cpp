#include "server/stand_in.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cstring>
#include <mutex>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "server/cloud_functions.h"
#include "server/http_server.h"
#include "server/secrets.h"

namespace veyloran::server {
namespace {

/// Commands wait for hashes and for the database; these bound how many are under way at once.
constexpr size_t kCommandThreads = 32;
constexpr const char* kFunctionPath = "/functions/";
constexpr const char* kDownloadPath = "/ABCs/";
constexpr size_t kLongestName = 40;

enum Status {
  kOk = 200,
  kPartialContent = 206,
  kBadRequest = 400,
  kUnauthorized = 401,
  kNotFound = 404,
  kRangeNotSatisfiable = 416,
};

HttpReply Refusal(Status status) { return {.status = status}; }

/// Whether `name` is 1 to 40 letters, digits and, where allowed, underscores, then perhaps `suffix`.
bool IsName(std::string_view name, bool underscores, std::string_view suffix = "") {
  if (!suffix.empty() && name.ends_with(suffix)) name.remove_suffix(suffix.size());
  return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, [&](char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || (underscores && letter == '_');
  });
}

/// Reads the text "Send" of a call's body, a JSON table, and refuses anything nested in it: no call needs
/// more. The parser's buffers take several bytes for each byte of a document, so one parser serves every
/// call in turn rather than one for each call under way.
class SendReader {
 public:
  /// Its buffers are taken once, for the longest body, and kept: a page that no body has reached costs
  /// nothing, and freeing blocks this large would raise the size from which the allocator maps a block of its
  /// own.
  SendReader() {
    if (parser_.allocate(kLongestBody)) throw std::bad_alloc();
    padded_.reserve(kLongestBody + simdjson::SIMDJSON_PADDING);
  }

  /// Nothing when the body is no table with the text; of several, the last counts. The text is a view into
  /// the body, or into `decoded` when it holds escapes.
  std::optional<std::string_view> Of(std::string_view body, std::string& decoded) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    const std::lock_guard lock(mutex_);
    return Read(body, decoded);
  }

 private:
  /// What the server takes of a body at most.
  static constexpr size_t kLongestBody = 1 << 20;

  std::optional<std::string_view> Read(std::string_view body, std::string& decoded) {
    // The parser reads a little past the end of the document, where the body has no room.
    padded_.assign(body);
    padded_.resize(body.size() + simdjson::SIMDJSON_PADDING);
    simdjson::ondemand::document document;
    simdjson::ondemand::object table;
    if (parser_.iterate(padded_.data(), body.size(), padded_.size()).get(document) ||
        document.get_object().get(table))
      return std::nullopt;
    std::optional<std::string_view> sent;
    for (auto field : table) {
      std::string_view key;
      simdjson::ondemand::value value;
      simdjson::ondemand::json_type type{};
      if (field.unescaped_key().get(key) || field.value().get(value) || value.type().get(type))
        return std::nullopt;
      const bool isSend = key == "Send";
      switch (type) {
        case simdjson::ondemand::json_type::string: {
          // The parser has checked the bytes of every string; only its escapes are left to decode.
          const std::string_view raw = value.raw_json_token();
          if (raw.find('\\') == std::string_view::npos) {
            if (isSend) sent = body.substr(raw.data() + 1 - padded_.data(), raw.find('"', 1) - 1);
            break;
          }
          std::string_view text;
          if (value.get_string().get(text)) return std::nullopt;
          if (isSend) sent = decoded.assign(text);
          break;
        }
        case simdjson::ondemand::json_type::number: {
          double number = 0;
          if (value.get_double().get(number)) return std::nullopt;
          break;
        }
        case simdjson::ondemand::json_type::boolean: {
          bool truth = false;
          if (value.get_bool().get(truth)) return std::nullopt;
          break;
        }
        case simdjson::ondemand::json_type::null: {
          bool null = false;
          if (value.is_null().get(null) || !null) return std::nullopt;
          break;
        }
        default:
          return std::nullopt;
      }
    }
    // Nothing may follow the table.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) return std::nullopt;
    return sent;
  }

  std::mutex mutex_;
  simdjson::ondemand::parser parser_;
  std::string padded_;
};

/// The one range that a download may ask for, `first` to `last` inclusive, within `size`: nothing when it
/// asks for none, and a refusal when it asks for more or for one outside the file.
struct Range {
  std::uint64_t first;
  std::uint64_t last;
};
std::optional<std::optional<Range>> RangeOf(std::string_view header, std::uint64_t size) {
  if (header.empty()) return std::optional<Range>();
  if (!header.starts_with("bytes=")) return std::nullopt;
  const std::string_view asked = Trim(header.substr(6));
  const size_t dash = asked.find('-');
  if (dash == asked.npos || asked.find(',') != asked.npos) return std::nullopt;
  const auto number = [](std::string_view digits) -> std::optional<std::uint64_t> {
    if (digits.empty() || digits.size() > 18 ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
      return std::nullopt;
    return std::stoull(std::string(digits));
  };
  const auto first = number(asked.substr(0, dash));
  const auto last = number(asked.substr(dash + 1));
  if (!first) {
    // The last so many bytes.
    if (!last || *last == 0 || *last > size) return std::nullopt;
    return Range{size - *last, size - 1};
  }
  if (dash + 1 < asked.size() && !last) return std::nullopt;
  if (*first >= size || (last && (*last < *first || *last >= size))) return std::nullopt;
  return Range{*first, last.value_or(size - 1)};
}

/// What the download account sends: "Basic " and the Base64 of "user:password".
std::string BasicAuthorization(std::string_view user, std::string_view password) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string plain = fmt::format("{}:{}", user, password);
  std::string encoded = "Basic ";
  for (size_t at = 0; at < plain.size(); at += 3) {
    const size_t taken = std::min<size_t>(3, plain.size() - at);
    std::uint32_t group = 0;
    for (size_t byte = 0; byte < 3; ++byte) {
      group = group << 8 | (byte < taken ? static_cast<unsigned char>(plain[at + byte]) : 0);
    }
    for (size_t digit = 0; digit < 4; ++digit) {
      encoded += digit <= taken ? kDigits[group >> (18 - 6 * digit) & 63] : '=';
    }
  }
  return encoded;
}

}  // namespace

class StandIn::Service {
 public:
  Service(const Options& options, Settings settings, const Clock& clock)
      : settings_(std::move(settings)),
        served_(options.downloadFolder / "ABCs"),
        downloadAccount_(
            BasicAuthorization(settings_.Text("download.user"), settings_.Text("download.password"))),
        functions_(options.dataFolder, settings_.Text("backend.duel_guard"), clock),
        http_({.requestDeadline = options.requestDeadline,
               .commandThreads = kCommandThreads,
               .routes = {
                   {.method = "POST",
                    .pathPrefix = kFunctionPath,
                    .call = std::bind_front(&Service::CallFunction, this)},
                   {.method = "GET",
                    .pathPrefix = kDownloadPath,
                    .download = std::bind_front(&Service::ServeFile, this)},
               }}) {}

  // The hashes under way end before the connections that wait for them go.
  ~Service() { functions_.StopHashing(); }

  /// Gives the port, or nothing when it cannot be had.
  std::optional<int> Listen(const std::string& host, int port) { return http_.Listen(host, port); }

 private:
  bool IsOfChannel(const HttpRequest& request, int channel) const {
    return SameSecret(request.Header("X-Application-Id"),
                      settings_.Text(fmt::format("backend.app_id{}", channel))) &&
           SameSecret(request.Header("X-REST-Key"),
                      settings_.Text(fmt::format("backend.rest_key{}", channel)));
  }

  void CallFunction(const HttpRequest& request, const std::shared_ptr<Asker>& asker) {
    const std::string_view function = std::string_view(request.path).substr(std::strlen(kFunctionPath));
    if (!IsName(function, /*underscores=*/false)) return asker->Answer(Refusal(kNotFound));
    if (!IsOfChannel(request, 0) && !IsOfChannel(request, 1)) return asker->Answer(Refusal(kUnauthorized));
    std::string decoded;
    const auto sent = sendReader_.Of(request.body, decoded);
    if (!sent) return asker->Answer(Refusal(kBadRequest));
    // A later step finds the connection only while it is open.
    const std::weak_ptr<Asker> open = asker;
    functions_.Run(function, *sent,
                   {.turn = asker->turn(),
                    .resume =
                        [open](std::function<void()> step) {
                          if (const auto asker = open.lock()) asker->Resume(std::move(step));
                        },
                    .answer =
                        [open](std::optional<std::string> reply) {
                          if (const auto asker = open.lock()) asker->Answer(Replied(std::move(reply)));
                        }});
  }

  static HttpReply Replied(std::optional<std::string> fields) {
    if (!fields) return Refusal(kNotFound);
    nlohmann::json table;
    table["n0"] = std::move(*fields);
    return {.contentType = "application/json", .body = table.dump()};
  }

  HttpReply ServeFile(const HttpRequest& request) const {
    const std::string_view name = std::string_view(request.path).substr(std::strlen(kDownloadPath));
    if (!IsName(name, /*underscores=*/true, ".text")) return Refusal(kNotFound);
    if (!SameSecret(request.Header("Authorization"), downloadAccount_)) {
      HttpReply refusal = Refusal(kUnauthorized);
      refusal.headers.emplace_back("WWW-Authenticate", R"(Basic realm="Veyloran")");
      return refusal;
    }
    auto file = FilePart::Open(served_.c_str(), std::string(name).c_str());
    if (!file) return Refusal(kNotFound);
    const std::uint64_t size = file->size();
    const auto range = RangeOf(request.Header("Range"), size);
    if (!range) {
      HttpReply refusal = Refusal(kRangeNotSatisfiable);
      refusal.headers.emplace_back("Content-Range", fmt::format("bytes */{}", size));
      return refusal;
    }
    HttpReply reply{.status = *range ? kPartialContent : kOk, .contentType = "application/octet-stream"};
    reply.headers.emplace_back("Accept-Ranges", "bytes");
    if (const auto part = *range) {
      reply.headers.emplace_back("Content-Range",
                                 fmt::format("bytes {}-{}/{}", part->first, part->last, size));
      file->Narrow(part->first, part->last - part->first + 1);
    }
    reply.file = std::move(file);
    return reply;
  }

  const Settings settings_;
  const Path served_;
  const std::string downloadAccount_;
  SendReader sendReader_;
  CloudFunctions functions_;
  HttpServer http_;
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
