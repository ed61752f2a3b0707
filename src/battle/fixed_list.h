/*
 * A small list inside a fixed array, where size_ marks how many leading values count. Adding
 * shifts or appends within the array, removing closes the gap, and whatever lies past size_ is
 * leftover that no comparison or loop over the list sees.
 */
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

namespace veyloran::battle {

/// A list of at most `Capacity` values that never touches the heap. A full list ignores further values.
template <class T, int Capacity>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> values) {
    // More values than Capacity are cut off at the end without notice.
    for (const T& value : values) push_back(value);
  }

  constexpr int size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr bool full() const { return size_ == Capacity; }
  constexpr bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

  constexpr T* begin() { return values_.data(); }
  constexpr T* end() { return values_.data() + size_; }
  constexpr const T* begin() const { return values_.data(); }
  constexpr const T* end() const { return values_.data() + size_; }
  // The position is not checked against size(), so callers must stay below it.
  constexpr T& operator[](int position) { return values_[position]; }
  constexpr const T& operator[](int position) const { return values_[position]; }

  constexpr void push_back(const T& value) {
    if (!full()) values_[size_++] = value;
  }
  constexpr void insert(int position, const T& value) {
    if (full()) return;
    // Starts at the old size and moves values up from the back, so none is overwritten before it
    // is copied. Inserting x at 1 into a, b, c gives a, x, b, c. The position may be 0 to size().
    for (int i = size_++; i > position; --i) values_[i] = values_[i - 1];
    values_[position] = value;
  }
  /// Removes the value at `position` and returns it.
  constexpr T take(int position) {
    // Copied out first, because the shift below overwrites this place. The position must hold a
    // value, so the list cannot be empty.
    const T value = values_[position];
    std::move(begin() + position + 1, end(), begin() + position);
    --size_;
    return value;
  }
  // Only the count is reset; the old values stay in the array until they are overwritten.
  constexpr void clear() { size_ = 0; }

  friend constexpr bool operator==(const FixedList& a, const FixedList& b) {
    // Compares the counted values only. A defaulted comparison would include the leftovers and
    // could call two equal lists different.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, Capacity> values_{};
  int size_ = 0;
};

}  // namespace veyloran::battle
