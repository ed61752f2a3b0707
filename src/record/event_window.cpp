/*
 * Works out shifted windows, day numbers and week starts from calendar dates.
 */
#include "record/event_window.h"

namespace veyloran {

EventWindow EventWindow::MovedByDays(int days) const { return {start + Days(days), end + Days(days)}; }

int EventWindow::DayNumber(DateTime now) const { return IsOpen(now) ? CalendarDays(start, now) : -1; }

DateTime CreateWeek(int WNum, DateTime now) {
  // On a Wednesday, (7 - 3) % 7 gives 4, and a `WNum` of 1 then lands on Monday.
  const int daysToSunday = (7 - static_cast<int>(now.weekday())) % 7;
  return now.Date() + Days(daysToSunday + WNum);
}

}  // namespace veyloran
