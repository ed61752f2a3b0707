#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/battle_record.h"
#include "battle/rules/effect_record.h"
#include "battle/rules/outcome_source.h"
#include "battle/steps.h"

namespace veyloran::battle {

inline constexpr int RoleEnergy = 40;  ///< Energy gained by a turn.

enum class SpecialState { Invincible, ControlImmune, NegativeImmune, Ward, LockedTarget, Pursuit, BigMove };
inline constexpr int SpecialNum = 7;

/// One row of a fighter's special-state table.
struct Special {
  int end = 0;  ///< The round with which it ends; `kForever`; 0 when it is not set.
  /// 1 for the immunities, the hits a ward still absorbs, the locked slot, the pursuit chance, the forced
  /// action.
  int value = 0;
  int guard = 0;  ///< Not 0: only its end round clears it. For a pursuit also the number of rolls.
};

struct Shield {
  int end = 0;  ///< As `Special::end`.
  std::int64_t amount = 0;
  bool guarded = false;  ///< It ends only when it is broken.
};

/// A fighter in the middle of a battle.
struct Fighter {
  std::optional<HeroId> hero;
  Stats base;
  Stats stats;
  double hp = 0;
  int energy = 0;
  double hurt = 0;    ///< Damage dealt.
  double healed = 0;  ///< Healing done.
  Shield shield;
  std::array<Special, SpecialNum> specials{{{}, {}, {}, {}, {.value = -1}, {}, {.value = -1}}};
  std::vector<Held<Benefic>> benefics;  ///< Oldest first.
  std::vector<Held<Negative>> negatives;

  bool alive() const { return hp > 0; }
  double missingHp() const { return std::max(0.0, stats[Stat::MaxHp] - hp); }
  Special& special(SpecialState kind) { return specials[static_cast<int>(kind)]; }
  const Special& special(SpecialState kind) const { return specials[static_cast<int>(kind)]; }
};

/// What a landed blow may set off in its target.
enum class Provokes : std::int8_t { Nothing, Reactions, ReactionsAndCounter };

struct Blow {
  Seat attacker;
  Seat target;
  Provokes provokes = Provokes::Nothing;
};

struct Resurrection {
  Seat reviver;
  Seat revived;
  bool byShare = false;  ///< By `amount` of the reviver's max HP, not by a skill heal with that factor.
  float amount = 0;
  std::optional<Seat> killer = std::nullopt;
};

/// Everything the rules know about one battle.
struct BattleState {
  /// `steps` receives what there is to show; a live battle has none.
  BattleState(const BattleSetup& setup, OutcomeSource& outcomes, std::vector<Step>* steps = nullptr);

  Fighter& operator[](Seat seat) { return fighters[seat]; }
  const Fighter& operator[](Seat seat) const { return fighters[seat]; }

  /// The living fighters of a side, in slot order.
  Targets Living(Side side) const;
  /// The fighters of a side, standing or fallen, in slot order.
  Targets Occupied(Side side) const;

  /// The round with which something that lasts `rounds` ends.
  int EndRound(int rounds) const { return rounds == kForever ? kForever : RoundNum + rounds; }
  /// Gives `seat` an extra turn right after the one being taken.
  void SpeedSert(Seat seat) { SaveOrder2.insert(std::min(ROrder + 1, SaveOrder2.size()), seat); }

  /// Adds to the step being built.
  template <class AnyCue>
  void Show(const AnyCue& cue) {
    if (steps) cues.emplace_back(cue);
  }
  /// The same for an icon, which the fallen do not show.
  template <class Icon>
  void ShowIcon(const Icon& icon) {
    if (steps && fighters[icon.on].alive()) cues.emplace_back(icon);
  }
  /// Finishes the step being built. A step during which the record disagreed is dropped.
  void CloseStep(StepKind kind);

  PerSeat<Fighter> fighters;
  int RoundNum = 1;
  FixedList<Seat, 64> SaveOrder2;  ///< The round's actors in order, extra turns included.
  int ROrder = 0;                  ///< The position in it of the turn being taken.

  FixedList<Blow, 32> SaveDeath;     ///< Fatal blows whose death events are due.
  FixedList<Blow, 16> SaveBeAttack;  ///< Landed blows whose reactions are due.
  FixedList<Resurrection, 16> SaveResur;
  FixedList<Seat, 32> IsFixed0;  ///< Targets of pending pursuits.
  FixedList<Seat, 32> IsFixed1;  ///< Targets of pending counter-attacks.

  OutcomeSource& outcomes;
  std::vector<Step>* steps;
  std::vector<Cue> cues;
  Turn turn;                       ///< The turn being taken.
  bool aimed = false;              ///< It has made its first target choice.
  std::optional<Action> segments;  ///< Its action while that runs; nothing during events.
};

/// `value` without its fraction. A record from outside may hold any number, so this saturates.
template <class Integer>
Integer Truncated(double value) {
  constexpr double kLimit = static_cast<double>(Integer{1} << (sizeof(Integer) * 8 - 2));
  return static_cast<Integer>(value < kLimit ? std::max(value, -kLimit) : kLimit);
}

}  // namespace veyloran::battle
