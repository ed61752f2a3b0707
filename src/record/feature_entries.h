#pragma once

// The entries of the lists that features keep in the player record.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "record/attribute.h"
#include "record/formation.h"
#include "record/prop_list.h"

namespace veyloran {

/// One opened enchantment slot of an artifact, written "quality_type".
struct Enchantment {
  int quality = 0;
  Attribute type = Attribute::Attack;

  static std::optional<Enchantment> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const Enchantment&) const = default;
};

/// A row of the arena ladder: "rank*name*power" and five positions, which may hold bosses.
struct ArenaOpponent {
  int rank = 0;
  std::string name;
  std::int64_t power = 0;
  std::array<std::optional<HeroId>, kFormationSize> heroes{};

  static std::optional<ArenaOpponent> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const ArenaOpponent&) const = default;
};

/// A fugitive on the chase's wanted list.
struct Fugitive {
  int quality = 0;  ///< 0 to 3.
  int grade = 0;    ///< 0 to 19.
  HeroLook look;
  double maxHp = 0;
  double hp = 0;  ///< Lowered by lost fights.
  DateTime expiry;

  static std::optional<Fugitive> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const Fugitive&) const = default;
};

/// One cell of a castle floor.
struct CastleCell {
  enum class Kind { NoFloor = -1, Empty, Treasure, Monster, Stairs };
  enum class State { Hidden, Shown, Done };

  Kind kind = Kind::NoFloor;
  State state = State::Hidden;
  Prop treasure{};     ///< Only of a treasure cell.
  HeroLook monster{};  ///< Only of a monster cell.

  /// What a taken treasure, a beaten monster and an uncovered empty cell all become.
  static CastleCell Cleared() { return {.kind = Kind::Empty, .state = State::Done}; }

  static std::optional<CastleCell> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const CastleCell&) const = default;
};

/// A task on the fortune-task board.
struct FortuneTask {
  enum class State { Idle, Running, SpedUp };
  /// What the hero sent must have reached.
  enum class Condition { Level, Talent, Stars };

  int grade = 0;  ///< 0 to 3.
  State state = State::Idle;
  bool locked = false;
  Prop reward{};
  std::optional<DateTime> end{};  ///< Once started.
  Condition condition = Condition::Level;
  std::optional<HeroId> hero{};  ///< Once started.

  static std::optional<FortuneTask> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const FortuneTask&) const = default;
};

}  // namespace veyloran
