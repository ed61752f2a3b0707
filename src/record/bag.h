#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "record/prop_list.h"

namespace veyloran {

/// How many the player holds of each currency, item, material and box. Play changes it through the ledger.
class Bag {
 public:
  /// 0 for anything that the bag does not count.
  std::int64_t Count(PropId id) const;
  /// Whether the bag holds all of `price`, whose counts are positive.
  bool Holds(const PropList& price) const;
  /// The count of `id`, which must be `InBag`.
  std::int64_t& operator[](PropId id);
  std::int64_t operator[](PropId id) const { return Count(id); }

  /// The counts of one catalogue row, by index.
  std::span<std::int64_t> Row(PropClass propClass, int row);
  std::span<const std::int64_t> Row(PropClass propClass, int row) const;

  bool operator==(const Bag&) const = default;

 private:
  static constexpr int kKinds = 131;
  std::array<std::int64_t, kKinds> counts_{};
};

}  // namespace veyloran
