/*
 * Keeps all counts in one flat array and finds an id by the start of its catalogue row plus its
 * index. The starts are computed at compile time, and both the single counts and the row views go
 * through them.
 */
#include "record/bag.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace veyloran {
namespace {

/// Where each catalogue row starts when the rows are laid end to end.
constexpr auto kRowStart = [] {
  auto starts = PropTypeN;
  int next = 0;
  for (auto& rows : starts) {
    for (int& row : rows) {
      // Swaps the row's size for its start: sizes 3, 2, 4 become 0, 3, 5.
      const int size = std::exchange(row, next);
      next += size;
    }
  }
  return starts;
}();

int Offset(PropId id) {
  if (!id.InBag()) throw std::out_of_range("the bag does not count " + id.ToString());
  return kRowStart[static_cast<int>(id.Class())][id.Row()] + id.Index();
}

}  // namespace

std::int64_t Bag::Count(PropId id) const { return id.InBag() ? counts_[Offset(id)] : 0; }

bool Bag::Holds(const PropList& price) const {
  return std::ranges::all_of(price, [&](const Prop& prop) { return Count(prop.id) >= price.Count(prop.id); });
}

std::int64_t& Bag::operator[](PropId id) {
  // Fails to compile unless the rows before Experience add up to exactly kKinds, the size of the
  // array.
  static_assert(kRowStart[static_cast<int>(PropClass::Experience)][0] == kKinds);
  return counts_[Offset(id)];
}

std::span<const std::int64_t> Bag::Row(PropClass propClass, int row) const {
  const int number = static_cast<int>(propClass);
  const int start = Offset(PropId(number, row, 0));
  return std::span(counts_).subspan(start, PropTypeN[number][row]);
}

std::span<std::int64_t> Bag::Row(PropClass propClass, int row) {
  const auto counts = std::as_const(*this).Row(propClass, row);
  // Turns the read-only view into a writable one by its distance from the array's beginning.
  return std::span(counts_).subspan(counts.data() - counts_.data(), counts.size());
}

}  // namespace veyloran
