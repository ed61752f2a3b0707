#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <vector>

#include "record/gear.h"

namespace veyloran {

inline constexpr int kStorePageCount = 12;

/// Where a piece or a rune lies. Removing from a page moves the later entries of that page up.
struct StorePosition {
  int page = 0;
  int index = 0;

  constexpr auto operator<=>(const StorePosition&) const = default;
};

/// Equipment or runes in twelve pages. An entry never changes page: heroes refer to what they wear by page.
template <typename Gear, int kSize>
struct GearStore {
  static constexpr int kPageSize = kSize;
  std::array<std::vector<Gear>, kStorePageCount> pages{};

  Gear& operator[](StorePosition at) { return pages.at(at.page).at(at.index); }
  const Gear& operator[](StorePosition at) const { return pages.at(at.page).at(at.index); }
  bool Contains(StorePosition at) const {
    return at.page >= 0 && at.page < kStorePageCount && at.index >= 0 &&
           at.index < std::ssize(pages[at.page]);
  }

  int size() const {
    int count = 0;
    for (const auto& page : pages) count += static_cast<int>(page.size());
    return count;
  }

  /// Every occupied position, page by page.
  std::vector<StorePosition> Positions() const {
    std::vector<StorePosition> positions;
    for (int page = 0; page < kStorePageCount; ++page) {
      for (int index = 0; index < std::ssize(pages[page]); ++index) positions.push_back({page, index});
    }
    return positions;
  }

  /// Where the entry lies that `wearer` names.
  std::optional<StorePosition> Find(const Wearer& wearer) const {
    for (int page = 0; page < kStorePageCount; ++page) {
      const auto found = std::ranges::find(pages[page], std::optional(wearer), &Gear::wearer);
      if (found != pages[page].end())
        return StorePosition{page, static_cast<int>(found - pages[page].begin())};
    }
    return std::nullopt;
  }

  /// Puts `gear` on the first page with room; nothing when all are full.
  std::optional<StorePosition> Add(Gear gear) {
    for (int page = 0; page < kStorePageCount; ++page) {
      const int index = static_cast<int>(pages[page].size());
      if (index >= kPageSize) continue;
      pages[page].push_back(std::move(gear));
      return StorePosition{page, index};
    }
    return std::nullopt;
  }

  /// Removes the entries at `positions`, all of which refer to the store as it is before the call.
  void Remove(std::vector<StorePosition> positions) {
    std::ranges::sort(positions, std::greater{});
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const StorePosition at : positions) {
      if (Contains(at)) pages[at.page].erase(pages[at.page].begin() + at.index);
    }
  }

  bool operator==(const GearStore&) const = default;
};

using EquipmentStore = GearStore<Equipment, 50>;
using RuneStore = GearStore<Rune, 30>;

}  // namespace veyloran
