#pragma once

#include <atomic>
#include <cstdint>

#include "platform/base/date_time.h"

namespace veyloran {

/// The local wall clock, to the millisecond. It follows the machine until it is set; from then on only
/// `Advance` moves it. Any thread may read it.
class Clock {
 public:
  Clock() = default;
  explicit Clock(DateTime now) { Set(now); }

  DateTime Now() const;
  DateTime Today() const { return Now().Date(); }

  void Set(DateTime now);
  /// Moves a clock that has been set; the machine's clock moves by itself.
  void Advance(std::chrono::duration<double> span);

 private:
  static constexpr std::int64_t kMachineTime = -1;
  std::atomic<std::int64_t> microseconds_ = kMachineTime;  ///< since the earliest date-time
};

}  // namespace veyloran
