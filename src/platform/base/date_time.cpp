/*
 * Reads and writes date-times and derives the calendar fields from a single count of milliseconds.
 * The fields are worked out on each call rather than stored. Rounding is always down, because
 * moments before 1970 have negative counts and cutting towards zero would land them on the
 * following day or second.
 */
#include "platform/base/date_time.h"

#include <array>

#include "platform/base/text.h"

namespace veyloran {
namespace {

/// Three numbers from 0 to 9999 joined by `separator`.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, std::string_view separator) {
  const auto fields = Split(text, separator);
  std::array<int, 3> numbers{};
  if (fields.size() != numbers.size()) return std::nullopt;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // A field that is no number becomes -1, so the range test below rejects it too.
    numbers[i] = ParseInt(fields[i]).value_or(-1);
    if (numbers[i] < 0 || numbers[i] > 9999) return std::nullopt;
  }
  return numbers;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto words = Words(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  // One slash settles the separator, so a mixed "2027/06-09" splits into two fields and is
  // refused.
  const auto date = ParseTriple(words[0], words[0].find('/') == std::string_view::npos ? "-" : "/");
  const auto time = ParseTriple(words.size() == 2 ? words[1] : "0:0:0", ":");
  if (!date || !time) return std::nullopt;
  const auto [year, month, day] = *date;
  const auto [hour, minute, second] = *time;
  // Month and day are limited first, as the chrono types hold only small numbers and a large one
  // could turn into a valid date. `ok` then refuses zeros and days such as 30 February.
  if (year < 1 || month > 12 || day > 31 || !(std::chrono::year(year) / month / day).ok())
    return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(),
                     second());
}

std::chrono::year_month_day DateTime::Calendar() const {
  return std::chrono::year_month_day(std::chrono::floor<Days>(time_));
}

int DateTime::year() const { return static_cast<int>(Calendar().year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
int DateTime::hour() const { return static_cast<int>(TimeOfDay() / Hours(1)); }
// 10:35:20 is 38120 s, or 635 whole minutes, which leaves 35.
int DateTime::minute() const { return static_cast<int>(TimeOfDay() / Minutes(1) % 60); }
int DateTime::second() const { return static_cast<int>(TimeOfDay().count() % 60); }

// The C encoding counts from Sunday as 0, which the order of `Weekday` must match.
Weekday DateTime::weekday() const {
  return static_cast<Weekday>(std::chrono::weekday(std::chrono::floor<Days>(time_)).c_encoding());
}

DateTime DateTime::WholeSecond() const { return *this - (time_ - std::chrono::floor<Seconds>(time_)); }

DateTime DateTime::Date() const { return *this - (time_ - std::chrono::floor<Days>(time_)); }

// Both ends are cut to midnight first, so 23:59 to 00:01 counts as one day.
int CalendarDays(DateTime from, DateTime to) { return static_cast<int>((to.Date() - from.Date()) / Days(1)); }

}  // namespace veyloran
