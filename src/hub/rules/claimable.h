#pragma once

#include <algorithm>
#include <iterator>

namespace veyloran {

/// Whether some row is not `claimed` yet and `reached(row)`.
template <typename Claims, typename Reached>
bool AnyUnclaimed(const Claims& claimed, Reached reached) {
  for (int row = 0; row < std::ssize(claimed); ++row)
    if (!claimed[row] && reached(row)) return true;
  return false;
}

/// Whether some row is not `claimed` yet whose need one `score` reaches.
template <typename Claims, typename Score, typename Needs>
bool AnyUnclaimed(const Claims& claimed, Score score, const Needs& needs) {
  return AnyUnclaimed(claimed, [&](int row) { return score >= needs[row]; });
}

/// Whether some task is not `claimed` yet whose own progress reaches its target.
template <typename Claims, typename Progress, typename Targets>
bool AnyTaskUnclaimed(const Claims& claimed, const Progress& progress, const Targets& targets) {
  return AnyUnclaimed(claimed, [&](int task) { return progress[task] >= targets[task]; });
}

/// Whether some count is above 0.
template <typename Counts>
bool AnyLeft(const Counts& counts) {
  return std::ranges::any_of(counts, [](int left) { return left > 0; });
}

}  // namespace veyloran
