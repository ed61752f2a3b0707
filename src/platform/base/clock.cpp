/*
 * Reads either the machine's local time or a time that was set, depending on one atomic number.
 */
#include "platform/base/clock.h"

#include <ctime>

namespace veyloran {

using std::chrono::microseconds;

DateTime Clock::Now() const {
  // Read once, so that a `Set` on another thread cannot come between the test and the use.
  const std::int64_t set = microseconds_;
  if (set != kMachineTime) return DateTime() + std::chrono::floor<Milliseconds>(microseconds(set));
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction =
      std::chrono::floor<Milliseconds>(now - std::chrono::system_clock::from_time_t(seconds));
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec) +
         fraction;
}

void Clock::Set(DateTime now) { microseconds_ = microseconds(now - DateTime()).count(); }

void Clock::Advance(std::chrono::duration<double> span) {
  // Counting microseconds keeps short frames exact: 1/60 s adds 16667, where whole milliseconds
  // would drift.
  if (microseconds_ != kMachineTime) microseconds_ += std::chrono::round<microseconds>(span).count();
}

}  // namespace veyloran
