#pragma once

#include <cstdint>
#include <optional>

#include "battle/kinds.h"
#include "battle/seat.h"

namespace veyloran::battle {

inline constexpr float kCertain = -1;  ///< As a chance: no roll is needed.
inline constexpr int kForever = -1;    ///< As a duration or an end round.

/// Whom a record's action reaches. 1 to 5 stand for that many living fighters at random.
enum class Reach : std::int8_t {
  Owner = 0,
  Everyone = 5,
  Attacker = 6,
  LowestAttack = -1,
  HighestAttack = -2,
  LowestDefence = -4,
  HighestDefence = -5,
};

/// What benefic and negative records have in common.
struct Effect {
  std::optional<Stat> base =
      std::nullopt;         ///< The giver's attribute that a heal, a shield or a damage is a share of.
  float amount = 0;         ///< For each stack: percent, points, energy or a count.
  int rounds = kForever;    ///< Given in round r, a stack ends with round r + `rounds`.
  float chance = kCertain;  ///< Percent.
  bool dispellable = true;
  std::optional<Seat> giver = std::nullopt;
  int stacks = 1;     ///< Brought by a new record, held by a stored one.
  int maxStacks = 0;  ///< 0: the record does not stack.
};

enum class Harm : std::int8_t { Attribute, Control, RoundStartDamage, RoundEndDamage };

/// Something bad that lasts.
struct Negative {
  Harm harm = Harm::Attribute;
  int kind = 0;  ///< A `Stat`, a `Control` or a `Wound`, as `harm` says.
  Effect effect;
};

/// When a benefic record acts.
enum class Trigger : std::int8_t { AtOnce, RoundStart, RoundEnd, Attacked, Dormant, Death, Revival };

/// What it does then.
enum class Deed : std::int8_t {
  Raise,    ///< Raises the attribute `kind` while it lasts.
  Special,  ///< Names the `SpecialState` `kind`.
  Shield,   ///< Names a shield; as a reaction, gives the attached one.
  Heal,
  HealAndBless,
  Bless,    ///< Gives the attached benefic record.
  Afflict,  ///< Gives the attached negative record.
  Thorns,
  Counter,
  Strike,
  Revive,
  Cleanse,
  Strip,
  DrainEnergy,
  GiveEnergy,
  GiveSpecial,  ///< Gives the special state that the attached record names.
  Nothing,
};

/// Something good that lasts, without what is attached to it.
struct Boon {
  Trigger trigger = Trigger::AtOnce;
  Deed deed = Deed::Raise;
  int kind = 0;  ///< A `Stat` or a `SpecialState`, as `deed` says.
  Reach reach = Reach::Owner;
  Effect effect;
};

/// A benefic record with the record that it hands out when it acts.
struct Benefic : Boon {
  Boon boon{};
  Negative bane{};
};

/// A record as a fighter holds it.
template <class Record>
struct Held : Record {
  FixedList<std::int8_t, 12> ends{};  ///< For each stack in force, the round at whose end it expires.
};

/// `stat` rises by `amount`: percent of the base value for attack, defence, max HP and speed, else points.
constexpr Boon Raise(Stat stat, float amount, int rounds) {
  return {.kind = static_cast<int>(stat), .effect = {.amount = amount, .rounds = rounds}};
}

/// At each round start the owner regains `percent` of the giver's `base`.
constexpr Boon Regeneration(Stat base, float percent, int rounds) {
  return {.trigger = Trigger::RoundStart,
          .deed = Deed::Heal,
          .effect = {.base = base, .amount = percent, .rounds = rounds}};
}

/// The opposite of `Raise`.
constexpr Negative Lower(Stat stat, float amount, int rounds) {
  return {Harm::Attribute, static_cast<int>(stat), {.amount = amount, .rounds = rounds}};
}

/// `holdChance` is the chance, each turn, that a charm takes hold.
constexpr Negative Hold(Control kind, int rounds, float holdChance = kCertain) {
  return {Harm::Control, static_cast<int>(kind), {.rounds = rounds, .chance = holdChance}};
}

/// Each round the owner loses `percent` of the giver's attack.
constexpr Negative Inflict(Wound kind, float percent, int rounds, Harm when = Harm::RoundEndDamage) {
  return {when, static_cast<int>(kind), {.base = Stat::Attack, .amount = percent, .rounds = rounds}};
}

template <class Record>
constexpr Record Stacking(int maxStacks, Record record) {
  record.effect.maxStacks = maxStacks;
  return record;
}

template <class Record>
constexpr Record Undispellable(Record record) {
  record.effect.dispellable = false;
  return record;
}

template <class Record>
constexpr Record GivenBy(Seat giver, Record record) {
  record.effect.giver = giver;
  return record;
}

}  // namespace veyloran::battle
