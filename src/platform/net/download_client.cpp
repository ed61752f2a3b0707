/*
 * Downloads texts into memory and larger files to disk, as background jobs. A file is streamed
 * block by block under a temporary name, flushed to the disk and only then renamed to its target,
 * so a failed transfer leaves an older target as it was. Requests start as copies of one template
 * built from the settings.
 */
#include "platform/net/download_client.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/base/settings.h"

namespace veyloran {
namespace {

constexpr std::uint64_t kMaxFileBytes = 1 << 30;

Result<std::uint64_t> Stream(const HttpRequest& request, const Path& path, std::stop_token stop) {
  const Error unwritable{"cannot write " + path.string()};
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wbe"), std::fclose);
  if (!file) return unwritable;
  std::uint64_t size = 0;
  // A short write, as on a full disk, returns false and so ends the transfer.
  const auto write = [&](std::string_view block) {
    size += block.size();
    return std::fwrite(block.data(), 1, block.size(), file.get()) == block.size();
  };
  if (const auto done = Perform(request, write, std::move(stop)); !done) return done.failure();
  // Flushing empties the C library's buffer into the system, and the sync then puts the data on
  // the disk. Both must precede the rename, or a power cut could leave the target's name on
  // incomplete data.
  if (std::fflush(file.get()) != 0 || fdatasync(fileno(file.get())) != 0) return unwritable;
  return size;
}

Result<std::uint64_t> Store(const HttpRequest& request, const Path& target, std::stop_token stop) {
  const Path unfinished = Path(target).concat(DownloadClient::kUnfinished);
  auto size = Stream(request, unfinished, std::move(stop));
  if (!size) {
    // The result is dropped so that the caller gets the transfer's own error.
    static_cast<void>(RemoveAll(unfinished));
    return size;
  }
  if (const auto renamed = Rename(unfinished, target); !renamed) return renamed.failure();
  return size;
}

}  // namespace

DownloadClient::DownloadClient(Jobs& jobs, const Settings& settings)
    : jobs_(jobs),
      common_{.url = JoinUrl(settings.Text("download.url"), "ABCs/"),
              .user = settings.Text("download.user"),
              .password = settings.Text("download.password"),
              .timeLimit = std::chrono::seconds(settings.Number("download.time_limit")),
              .needsDeclaredLength = true} {}

HttpRequest DownloadClient::RequestFor(std::string_view name, std::uint64_t maxBytes) const {
  HttpRequest request = common_;
  request.url += name;
  request.maxBodyBytes = maxBytes;
  return request;
}

void DownloadClient::FetchText(std::string_view name, std::uint64_t maxBytes,
                               std::function<void(const Result<std::string>&)> callback) {
  // The job holds copies and not `this`, so the transfer itself touches no member of the client.
  // It returns the callback with the result bound to it, to be run afterwards.
  jobs_.Start(lifetime_, [request = RequestFor(name, maxBytes), stop = stop_.get_token(), callback] {
    return std::bind_front(callback, FetchBody(request, stop));
  });
}

void DownloadClient::FetchFile(std::string_view name, Path target,
                               std::function<void(const Result<std::uint64_t>&)> callback) {
  jobs_.Start(lifetime_, [request = RequestFor(name, kMaxFileBytes), target = std::move(target),
                          stop = stop_.get_token(),
                          callback] { return std::bind_front(callback, Store(request, target, stop)); });
}

}  // namespace veyloran
