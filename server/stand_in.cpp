#include "server/stand_in.h"

#include <nlohmann/json.hpp>

#include <cstring>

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
/// more. It keeps nothing of what it reads but where the text lies, so that a long body costs no copy.
class SendText {
 public:
  /// Nothing when the body is no table with the text; of several, the last counts. The text is a view into
  /// the body, or into `decoded` when it holds escapes.
  static std::optional<std::string_view> Of(std::string_view body, std::string& decoded) {
    SendText reader(body);
    const auto sent = reader.Table();
    if (!sent || !sent->escaped) return sent ? std::optional(sent->raw) : std::nullopt;
    Unescape(sent->raw, decoded);
    return decoded;
  }

 private:
  /// A string as it is written, between its quotes.
  struct Quoted {
    std::string_view raw;
    bool escaped;
  };

  explicit SendText(std::string_view body) : rest_(body) {}

  std::optional<Quoted> Table() {
    if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);
    if (!Take('{')) return std::nullopt;
    std::optional<Quoted> sent;
    if (!Take('}')) {
      do {
        const auto key = Take('"') ? String() : std::nullopt;
        if (!key || !Take(':')) return std::nullopt;
        if (Take('"')) {
          const auto value = String();
          if (!value) return std::nullopt;
          if (IsSend(*key)) sent = value;
        } else if (!Scalar()) {
          return std::nullopt;
        }
      } while (Take(','));
      if (!Take('}')) return std::nullopt;
    }
    SkipBlanks();
    return rest_.empty() ? sent : std::nullopt;
  }

  /// Checks the rest of a string, after its opening quote, and takes it with its closing quote.
  std::optional<Quoted> String() {
    bool escaped = false;
    for (size_t at = 0; at < rest_.size();) {
      const auto byte = static_cast<unsigned char>(rest_[at]);
      if (byte == '"') {
        const Quoted string{rest_.substr(0, at), escaped};
        rest_.remove_prefix(at + 1);
        return string;
      }
      escaped = escaped || byte == '\\';
      const size_t length = byte == '\\'  ? EscapeLength(rest_.substr(at))
                            : byte < 0x20 ? 0
                                          : Utf8Length(rest_.substr(at));
      if (length == 0) return std::nullopt;
      at += length;
    }
    return std::nullopt;
  }

  /// A number, true, false or null.
  bool Scalar() {
    for (const std::string_view literal : {"true", "false", "null"}) {
      if (rest_.starts_with(literal)) {
        rest_.remove_prefix(literal.size());
        return true;
      }
    }
    size_t at = 0;
    const auto is = [&](std::string_view letters) {
      return at < rest_.size() && letters.find(rest_[at]) != std::string_view::npos;
    };
    const auto digits = [&] {
      const size_t first = at;
      while (is("0123456789")) ++at;
      return at > first;
    };
    if (is("-")) ++at;
    if (is("0")) {
      ++at;
    } else if (!digits()) {
      return false;
    }
    if (is(".") && (++at, !digits())) return false;
    if (is("eE")) {
      ++at;
      if (is("+-")) ++at;
      if (!digits()) return false;
    }
    rest_.remove_prefix(at);
    return true;
  }

  void SkipBlanks() {
    while (!rest_.empty() && std::string_view(" \t\n\r").find(rest_.front()) != std::string_view::npos) {
      rest_.remove_prefix(1);
    }
  }
  /// Whether `letter` comes next, after any blanks; it is then taken.
  bool Take(char letter) {
    SkipBlanks();
    if (!rest_.starts_with(letter)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  static bool IsSend(const Quoted& key) {
    if (!key.escaped) return key.raw == "Send";
    // Each of its four letters takes at most six bytes escaped.
    if (key.raw.size() > 24) return false;
    std::string decoded;
    Unescape(key.raw, decoded);
    return decoded == "Send";
  }

  /// The bytes of the UTF-8 character that `text` starts with; 0 when it is malformed, overlong, a surrogate
  /// or beyond U+10FFFF.
  static size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    size_t length = 2;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;  // of the second byte
    if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      least = lead == 0xE0 ? 0xA0 : least;
      most = lead == 0xED ? 0x9F : most;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      least = lead == 0xF0 ? 0x90 : least;
      most = lead == 0xF4 ? 0x8F : most;
    } else if (lead < 0xC2 || lead > 0xDF) {
      return 0;
    }
    if (text.size() < length) return 0;
    for (size_t at = 1; at < length; ++at) {
      const auto byte = static_cast<unsigned char>(text[at]);
      if (byte < (at == 1 ? least : 0x80) || byte > (at == 1 ? most : 0xBF)) return 0;
    }
    return length;
  }

  static std::optional<char32_t> Hex(std::string_view text) {
    if (text.size() < 4) return std::nullopt;
    char32_t code = 0;
    for (const char digit : text.substr(0, 4)) {
      constexpr std::string_view kDigits = "0123456789abcdefABCDEF";
      const size_t value = kDigits.find(digit);
      if (value == std::string_view::npos) return std::nullopt;
      code = code << 4 | static_cast<char32_t>(value < 16 ? value : value - 6);
    }
    return code;
  }
  static bool IsHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
  static bool IsLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

  /// The bytes of the escape that `text` starts with, a surrogate pair being one; 0 when it is malformed.
  static size_t EscapeLength(std::string_view text) {
    if (text.size() < 2) return 0;
    if (std::string_view(R"("\/bfnrt)").find(text[1]) != std::string_view::npos) return 2;
    const auto code = text[1] == 'u' ? Hex(text.substr(2)) : std::nullopt;
    if (!code || IsLowSurrogate(*code)) return 0;
    if (!IsHighSurrogate(*code)) return 6;
    const auto low = text.substr(6).starts_with("\\u") ? Hex(text.substr(8)) : std::nullopt;
    return low && IsLowSurrogate(*low) ? 12 : 0;
  }

  /// `raw` has been checked.
  static void Unescape(std::string_view raw, std::string& decoded) {
    decoded.clear();
    decoded.reserve(raw.size());
    for (size_t at = 0; at < raw.size();) {
      const size_t escape = std::min(raw.find('\\', at), raw.size());
      decoded.append(raw.substr(at, escape - at));
      if (escape == raw.size()) break;
      at = escape + EscapeLength(raw.substr(escape));
      const char kind = raw[escape + 1];
      if (kind != 'u') {
        constexpr std::string_view kNamed = "bfnrt";
        const size_t named = kNamed.find(kind);
        decoded += named == std::string_view::npos ? kind : "\b\f\n\r\t"[named];
        continue;
      }
      char32_t code = *Hex(raw.substr(escape + 2));
      if (IsHighSurrogate(code))
        code = 0x10000 + ((code - 0xD800) << 10) + (*Hex(raw.substr(escape + 8)) - 0xDC00);
      decoded += EncodeUtf8(std::u32string_view(&code, 1));
    }
  }

  std::string_view rest_;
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
    const auto sent = SendText::Of(request.body, decoded);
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
