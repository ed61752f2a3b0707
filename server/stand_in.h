#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/result.h"
#include "platform/base/settings.h"

namespace veyloran::server {

/// Stands in for the backend and the download server (docs/protocol.md). It serves, on threads of its own,
/// for as long as it lives.
class StandIn {
 public:
  struct Options {
    /// For the database and the SMS outbox; created when missing.
    Path dataFolder;
    /// Holds the folder "ABCs".
    Path downloadFolder;
    std::string host = "127.0.0.1";
    /// 0: any free one.
    int port = 0;
    /// How long a client may take to send a whole request, from when it connects.
    std::chrono::milliseconds requestDeadline{10'000};
  };

  /// Accepts the keys and the download account of `settings`. `clock` must outlive the stand-in.
  static Result<std::unique_ptr<StandIn>> Start(const Options& options, const Settings& settings,
                                                const Clock& clock);
  ~StandIn();

  /// The address of both servers, ending in "/".
  const std::string& url() const { return url_; }
  /// Puts that address into whichever of the two `url` settings is empty.
  void FillEmptyUrls(Settings& settings) const;

 private:
  class Service;
  StandIn(std::unique_ptr<Service> service, std::string url);

  std::unique_ptr<Service> service_;
  std::string url_;
};

}  // namespace veyloran::server
