#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/jobs.h"
#include "platform/net/http.h"

namespace veyloran {

class Settings;

/// Fetches files from the download server. Each callback runs once, later, on the main thread; transfers in
/// flight end with the client, unanswered.
class DownloadClient {
 public:
  /// A file has this extension until all of it has arrived.
  static constexpr std::string_view kUnfinished = ".tmp";

  DownloadClient(Jobs& jobs, const Settings& settings);
  ~DownloadClient() { stop_.request_stop(); }

  /// A small file; one over `maxBytes` is an error.
  void FetchText(std::string_view name, std::uint64_t maxBytes,
                 std::function<void(const Result<std::string>&)> callback);
  /// Streams a file to `target`, which is untouched by a failure. Gives its size.
  void FetchFile(std::string_view name, Path target,
                 std::function<void(const Result<std::uint64_t>&)> callback);

 private:
  HttpRequest RequestFor(std::string_view name, std::uint64_t maxBytes) const;

  Jobs& jobs_;
  HttpRequest common_;
  std::stop_source stop_;
  Lifetime lifetime_;
};

}  // namespace veyloran
