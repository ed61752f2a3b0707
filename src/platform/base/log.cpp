/*
 * Sends every line through one process-wide spdlog logger to a fan-out sink, which holds the
 * terminal sink and the sinks of the captures alive at the time. The logger lets everything from
 * debug up pass and each sink applies its own threshold, so a capture can collect lines that the
 * terminal drops.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>
#include <utility>

namespace veyloran {
namespace {

// Both tables are indexed by LogLevel and must keep its order: ParseLogLevel casts a position here
// back to a level, so "warning" at 2 becomes LogLevel::Warning.
constexpr std::array<std::string_view, 4> kNames = {"debug", "info", "warning", "error"};
constexpr std::array kLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err};

spdlog::level::level_enum Native(LogLevel level) { return kLevels[static_cast<size_t>(level)]; }

struct ProcessLog {
  ProcessLog() {
    terminal->set_level(spdlog::level::warn);
    sinks->add_sink(terminal);
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%T %^%l%$: %v");
  }
  spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  // Must stay above `logger`, which is built from it: members are initialized in the order they
  // are declared.
  std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
  spdlog::logger logger{"veyloran", sinks};
};

ProcessLog& TheLog() {
  static ProcessLog log;
  return log;
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<LogLevel>(found - kNames.begin());
}

void SetLogLevel(LogLevel level) { TheLog().terminal->set_level(Native(level)); }

void Log(LogLevel level, std::string_view line) { TheLog().logger.log(Native(level), line); }

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    // The payload is a view into the message, so the text is copied. It is the bare line, without
    // the pattern's time and level.
    lines_.emplace_back(message.payload.data(), message.payload.size());
  }
  void flush_() override {}

  std::vector<std::string> lines_;
};

LogCapture::LogCapture(LogLevel least) : sink_(std::make_shared<Sink>()) {
  sink_->set_level(Native(least));
  TheLog().sinks->add_sink(sink_);
}

LogCapture::~LogCapture() { TheLog().sinks->remove_sink(sink_); }

std::vector<std::string> LogCapture::Take() { return sink_->Take(); }

}  // namespace veyloran
