#pragma once

#include "platform/base/date_time.h"

namespace veyloran {

/// The activities whose window the record keeps as a start and an end field.
enum class TimedEvent {
  LuckyDraw,
  Roulette,
  HalfMonthGift,
  TaskDispatch,
  SlotMachine,
  Lottery,
  EightDay,
  SevenRanking,
  WeeklyDuel,
};

/// When a timed activity runs: from its start up to, but not at, its end.
struct EventWindow {
  DateTime start;
  DateTime end;

  bool IsOpen(DateTime now) const { return start <= now && now < end; }
  bool HasEnded(DateTime now) const { return end <= now; }
  EventWindow MovedByDays(int days) const;
  /// The calendar days since the start while the window is open, else -1: the rule of `SRDays`.
  int DayNumber(DateTime now) const;

  bool operator==(const EventWindow&) const = default;
};

/// The midnight `WNum` days after the coming Sunday (today, on a Sunday): 1 gives the coming Monday.
DateTime CreateWeek(int WNum, DateTime now);

}  // namespace veyloran
