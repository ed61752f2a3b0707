#pragma once

#include <fmt/core.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyloran {

/// `Error` is for faults of the game or its files, and fails a journey; bad outside input is a `Warning`.
enum class LogLevel { Debug, Info, Warning, Error };

std::optional<LogLevel> ParseLogLevel(std::string_view name);
/// The least that reaches standard error. There is one log a process, as there is one standard error.
void SetLogLevel(LogLevel level);
void Log(LogLevel level, std::string_view line);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the lines of at least a level while it lives.
class LogCapture {
 public:
  explicit LogCapture(LogLevel least = LogLevel::Debug);
  ~LogCapture();
  /// The lines since the last call.
  std::vector<std::string> Take();

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace veyloran
