#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace veyloran {

using Days = std::chrono::days;
using Hours = std::chrono::hours;
using Minutes = std::chrono::minutes;
using Seconds = std::chrono::seconds;
using Milliseconds = std::chrono::milliseconds;

/// The minutes that a span has completed; none for a negative one.
constexpr int WholeMinutes(Milliseconds span) {
  return span > Milliseconds(0) ? static_cast<int>(span / Minutes(1)) : 0;
}

/// The seconds that a span has completed: 12.5 s gives 12, and -0.5 s gives -1.
constexpr Seconds WholeSeconds(Milliseconds span) { return std::chrono::floor<Seconds>(span); }

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of the local wall clock, to the millisecond, so that spans and deadlines come out exact. It is
/// written, read and shown to the second. It knows no time zone: every day has 24 hours.
class DateTime {
 public:
  /// The earliest date-time, 0001/01/01 00:00:00.
  constexpr DateTime() : DateTime(1, 1, 1) {}
  constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
      : time_(std::chrono::local_days(std::chrono::year(year) / month / day) + Hours(hour) + Minutes(minute) +
              Seconds(second)) {}
  /// What the saves hold for "never".
  static constexpr DateTime Never() { return {2000, 1, 1}; }

  /// Reads year, month and day joined by "/" or "-", with or without leading zeros, and an optional time.
  static std::optional<DateTime> Parse(std::string_view text);
  /// "2027/06/09 10:00:00": the fraction of the second is dropped.
  std::string ToString() const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  Weekday weekday() const;
  /// The start of this day.
  DateTime Date() const;
  /// The whole seconds since the start of this day.
  Seconds TimeOfDay() const { return WholeSeconds(*this - Date()); }
  /// The same moment without the fraction of its second, as it is written.
  DateTime WholeSecond() const;

  constexpr DateTime& operator+=(Milliseconds span) {
    time_ += span;
    return *this;
  }
  friend constexpr DateTime operator+(DateTime time, Milliseconds span) { return time += span; }
  friend constexpr DateTime operator-(DateTime time, Milliseconds span) { return time += -span; }
  /// Exact to the millisecond; `WholeSeconds` gives the seconds it has completed.
  friend constexpr Milliseconds operator-(DateTime later, DateTime earlier) {
    return later.time_ - earlier.time_;
  }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::year_month_day Calendar() const;

  std::chrono::local_time<Milliseconds> time_;
};

/// How many midnights lie between the two; negative when `to` is on an earlier day.
int CalendarDays(DateTime from, DateTime to);

}  // namespace veyloran
