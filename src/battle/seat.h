#pragma once

#include <array>
#include <cstdint>

#include "battle/fixed_list.h"

namespace veyloran::battle {

inline constexpr int AllOELNum = 5;  ///< Slots a side.
inline constexpr int MaxRound = 12;
inline constexpr int kFullEnergy = 100;

/// The player's side stands on the left.
enum class Side : std::int8_t { Own, Enemy };
inline constexpr std::array kSides{Side::Own, Side::Enemy};

/// The other side.
constexpr Side ContraryOE(Side side) { return side == Side::Own ? Side::Enemy : Side::Own; }

/// One of the ten places on the field.
struct Seat {
  Side side = Side::Own;
  int slot = 0;

  /// The actor code: the slot, plus five on the enemy side.
  constexpr int code() const { return static_cast<int>(side) * AllOELNum + slot; }
  friend constexpr bool operator==(Seat, Seat) = default;
};

/// The seats of one side, in slot order.
constexpr std::array<Seat, AllOELNum> SeatsOf(Side side) {
  return {{{side, 0}, {side, 1}, {side, 2}, {side, 3}, {side, 4}}};
}

/// All seats, in the order of their actor codes.
inline constexpr auto kSeats = [] {
  std::array<Seat, 2 * AllOELNum> seats;
  for (Side side : kSides) {
    for (Seat seat : SeatsOf(side)) seats[seat.code()] = seat;
  }
  return seats;
}();

/// Fighters of one side, in the order in which they were chosen.
using Targets = FixedList<Seat, AllOELNum>;

/// One value for each seat.
template <class T>
struct PerSeat {
  std::array<T, 2 * AllOELNum> values{};

  constexpr T& operator[](Seat seat) { return values[seat.code()]; }
  constexpr const T& operator[](Seat seat) const { return values[seat.code()]; }
  friend constexpr bool operator==(const PerSeat&, const PerSeat&) = default;
};

/// One value for each side.
template <class T>
struct PerSide {
  std::array<T, 2> values{};

  constexpr T& operator[](Side side) { return values[static_cast<int>(side)]; }
  constexpr const T& operator[](Side side) const { return values[static_cast<int>(side)]; }
  friend constexpr bool operator==(const PerSide&, const PerSide&) = default;
};

}  // namespace veyloran::battle
