#pragma once

#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace veyloran {

/// A span of time taken apart; every part is zero or negative when the span is.
struct TimeParts {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  bool operator==(const TimeParts&) const = default;
};

/// The parts of `end` - `start`.
TimeParts TimeFn(DateTime start, DateTime end);

// The time left until `end` in its completed parts, without leading zeros. Once it has passed, none is left.
// A label that asks every frame changes once a second.

/// An event's countdown: "2天3:5:9", and "3:5:9" on the last day.
std::string ActivityTime(DateTime now, DateTime end);
/// In its largest unit: "2天后", "3小时后" or "5分钟后", then the suffix.
std::string EndTime1(DateTime now, DateTime end, std::string_view suffix);
/// "2天 3:5:9 ", or "3:5:9 " on the last day, then the suffix.
std::string EndTime2(DateTime now, DateTime end, std::string_view suffix);

}  // namespace veyloran
