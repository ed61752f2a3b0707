/*
 * Ranks entries by building lists of indices, so the values themselves stay in place.
 */
#include "hub/rules/ranking_sort.h"

#include <algorithm>

namespace veyloran {

std::vector<int> RankingSort(std::span<const double> values, std::span<const DateTime> times) {
  std::vector<int> order;
  for (int i = 0; i < std::ssize(values); ++i)
    if (times[i] != DateTime()) order.push_back(i);
  std::ranges::stable_sort(order, [&](int a, int b) {
    // Entries equal in both value and time keep their input order, as the sort is stable.
    return values[a] != values[b] ? values[a] > values[b] : times[a] < times[b];
  });
  return order;
}

std::vector<int> RankingSort2(std::span<const double> values) {
  constexpr double kUnranked = -1;
  std::vector<int> order;
  for (int i = 0; i < std::ssize(values); ++i) {
    if (values[i] == kUnranked) continue;
    auto place = std::ranges::partition_point(order, [&](int ranked) { return values[ranked] > values[i]; });
    // `place` is the first of the equals; one step further puts the newcomer behind it but ahead
    // of the others.
    if (place != order.end() && values[*place] == values[i]) ++place;
    order.insert(place, i);
  }
  return order;
}

}  // namespace veyloran
