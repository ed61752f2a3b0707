#pragma once

#include <span>
#include <vector>

#include "platform/base/date_time.h"

namespace veyloran {

// The leaderboards' orders. Both give indices into `values`, highest value first.

/// Of equal values, the earlier time goes first. Entries whose time is the earliest date-time are left out.
std::vector<int> RankingSort(std::span<const double> values, std::span<const DateTime> times);

/// Of equal values the first stays first and each later one goes right behind it: a, b, c rank a, c, b.
/// Entries of -1 are left out.
std::vector<int> RankingSort2(std::span<const double> values);

}  // namespace veyloran
