#pragma once

#include "platform/base/date_time.h"

namespace veyloran {

/// When the latest weekly duel began: the start of the last Thursday, which may be today.
inline DateTime LatestDuelStart(DateTime now) {
  constexpr int kWeek = 7;
  const int daysAgo = (static_cast<int>(now.weekday()) - static_cast<int>(Weekday::Thursday) + kWeek) % kWeek;
  return now.Date() - Days(daysAgo);
}

}  // namespace veyloran
