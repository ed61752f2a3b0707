#include "platform/base/clock.h"

#include <ctime>

namespace veyloran {

using std::chrono::microseconds;

DateTime Clock::Now() const {
  const std::int64_t set = microseconds_;
  if (set != kMachineTime) return DateTime() + std::chrono::floor<Seconds>(microseconds(set));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::Set(DateTime now) { microseconds_ = microseconds(now - DateTime()).count(); }

void Clock::Advance(std::chrono::duration<double> span) {
  if (microseconds_ != kMachineTime) microseconds_ += std::chrono::round<microseconds>(span).count();
}

}  // namespace veyloran
