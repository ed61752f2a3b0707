#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "server/stand_in.h"

namespace veyloran {

/// The reply fields of a command to the backend of `settings`, joined by "#", or why the call failed.
std::string CallBackend(const Settings& settings, std::string_view function, std::string_view command);

/// How long `work` takes.
template <typename Work>
std::chrono::steady_clock::duration Timed(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

/// Registers the first two made-up accounts on the backend of `settings`, the first to log in again and again
/// and the second to read the chat, and gives the command with which the second reads it.
std::string RegisterLoginAndChatReader(const Settings& settings);

/// How long a login of the first made-up account takes on the backend of `settings`; it must succeed.
std::chrono::steady_clock::duration TimedLogIn(const Settings& settings);

/// A stand-in on temporary folders, for tests that talk to it over HTTP.
class RunningStandIn {
 public:
  /// `requestDeadline`: how long it waits for the whole of a request.
  explicit RunningStandIn(
      std::chrono::milliseconds requestDeadline = server::StandIn::Options().requestDeadline)
      : requestDeadline_(requestDeadline) {
    Restart();
  }
  /// Stops it and starts it again on the same data.
  void Restart();

  /// The reply fields of a command, joined by "#", or why the call failed.
  std::string Call(std::string_view function, std::string_view command) const;
  /// Registers the `number`th made-up account, logs it in and gives its player id.
  std::string NewPlayer(int number = 0) const;
  /// The head of a download of `file` with the account of `settings`, which may add `headerLines`.
  static std::string DownloadRequest(const Settings& settings, std::string_view file,
                                     std::string_view headerLines = "");
  /// The head of a GET of `target` as it is written on the request line, with the download account.
  static std::string GetRequest(const Settings& settings, std::string_view target,
                                std::string_view headerLines = "");
  /// The head of a call of `function` with the keys of `settings`, and `headerLines`, which declare the body.
  static std::string CallHead(const Settings& settings, std::string_view function,
                              std::string_view headerLines = "");
  /// A whole call of `function` whose body is `body`.
  static std::string CallRequest(const Settings& settings, std::string_view function, std::string_view body,
                                 std::string_view headerLines = "");

  Path dataFolder() const { return folder_.path() / "data"; }
  /// The folder whose files it serves; empty at first.
  Path servedFolder() const { return folder_.path() / "ABCs"; }
  /// The one that both servers listen on.
  int port() const;

  Clock clock{DateTime(2027, 6, 9, 10)};
  /// The defaults, with both addresses pointing at the stand-in.
  Settings settings;

 private:
  std::chrono::milliseconds requestDeadline_;
  TemporaryFolder folder_;
  std::unique_ptr<server::StandIn> standIn_;
};

}  // namespace veyloran
