#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "record/hero_id.h"

namespace veyloran {

/// A battle mode, and with it the saved formation that it uses.
enum class LineUp {
  UnionBoss,
  WorldBoss,
  Adventure,
  Unused,
  Mountain,
  Arena,
  Chase,
  Pagoda,  ///< The hero-spirit tower.
  Trials,
  Cavern,
  Castle,
  Awakening,
  WeeklyDuel1,
  WeeklyDuel2,
  WeeklyDuel3,
};
inline constexpr int kLineUpCount = 15;
inline constexpr int kFormationSize = 5;
inline constexpr int kSpiritCount = 3;

/// Who stands where, and the celestial spirit that joins them: "0_3*-1*1_2*-1*-1*0".
struct Formation {
  std::array<std::optional<HeroId>, kFormationSize> heroes{};
  std::optional<int> spirit{};

  /// Nothing unless there are six fields, naming heroes of the roster, each at most once, and a spirit.
  static std::optional<Formation> Parse(std::string_view text);
  std::string ToString() const;

  int HeroCount() const;
  /// The position of `hero`, if it is placed.
  std::optional<int> PositionOf(HeroId hero) const;

  bool operator==(const Formation&) const = default;
};

}  // namespace veyloran
