/*
 * Splits the time to an end into days, hours, minutes and seconds and words it for display. The
 * three text functions go through `TimeLeft`, which raises a past end to `now`, so they show zeros
 * rather than negative numbers.
 */
#include "hub/rules/countdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace veyloran {
namespace {

TimeParts TimeLeft(DateTime now, DateTime end) { return TimeFn(now, std::max(now, end)); }

std::string DaysAndClock(TimeParts left, std::string_view afterDays) {
  // Numbers are not padded: 1 day, 2 hours, 5 minutes and 9 seconds become "1天2:5:9" in
  // `ActivityTime`.
  const std::string days = left.days > 0 ? fmt::format("{}{}", left.days, afterDays) : "";
  return fmt::format("{}{}:{}:{}", days, left.hours, left.minutes, left.seconds);
}

}  // namespace

TimeParts TimeFn(DateTime start, DateTime end) {
  const Milliseconds span = end - start;
  return {.days = static_cast<int>(span / Days(1)),
          .hours = static_cast<int>(span % Days(1) / Hours(1)),
          .minutes = static_cast<int>(span % Hours(1) / Minutes(1)),
          .seconds = static_cast<int>(span % Minutes(1) / Seconds(1))};
}

std::string ActivityTime(DateTime now, DateTime end) { return DaysAndClock(TimeLeft(now, end), "天"); }

std::string EndTime1(DateTime now, DateTime end, std::string_view suffix) {
  const TimeParts left = TimeLeft(now, end);
  // Shows the largest unit alone, rounded down: 47 hours read as 1 day, and under a minute reads
  // as 0 minutes.
  if (left.days > 0) return fmt::format("{}天后{}", left.days, suffix);
  if (left.hours > 0) return fmt::format("{}小时后{}", left.hours, suffix);
  return fmt::format("{}分钟后{}", left.minutes, suffix);
}

std::string EndTime2(DateTime now, DateTime end, std::string_view suffix) {
  return fmt::format("{} {}", DaysAndClock(TimeLeft(now, end), "天 "), suffix);
}

}  // namespace veyloran
