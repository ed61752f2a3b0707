#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "battle/kinds.h"
#include "battle/seat.h"

namespace veyloran::battle {

/// The looks of a floating number; the values index the eight number sprites.
enum class NumberType { Damage, Crit, Counter, Miss, Heal, CritHeal, Shield, EffectHeal };

/// The number of a blow, a miss or a skill heal. It is shown in pieces.
struct HitNumber {
  Seat source;
  Seat on;
  std::optional<Action>
      segments;  ///< The action of `source` whose hit segments split it; nothing: one piece.
  NumberType type;
  double value;
};

/// Any other number: one piece, after the number stagger. Damage and shield lost are 0 or less.
struct EffectNumber {
  Seat on;
  NumberType type;
  double value;
};

/// A control has landed, or has taken hold of this turn.
struct ControlIcon {
  Seat on;
  Control kind;
};

/// Damage over time has landed.
struct WoundIcon {
  Seat on;
  Wound kind;
};

enum class Guard { Invincible, Ward, Shield };

/// A protection was given, or took a blow.
struct GuardIcon {
  Seat on;
  Guard kind;
};

/// An attribute went up or down.
struct AttributeMark {
  Seat on;
  Stat stat;
  bool up;
};

/// The death clip starts.
struct Death {
  Seat on;
};

/// The resurrection effect shows and the fighter is built again; its heal number follows.
struct Revival {
  Seat on;
};

/// One thing to show. Icons and marks are listed only for fighters that are alive to show them.
using Cue =
    std::variant<HitNumber, EffectNumber, ControlIcon, WoundIcon, GuardIcon, AttributeMark, Death, Revival>;

enum class TurnKind {
  Own,  ///< The fighter's own routine.
  Lost,
  Charmed,
  Silenced,
  Pursuit,
  Counter,
};

/// What the actor of a turn does before the turn's cues appear.
struct Turn {
  Seat actor;
  TurnKind kind = TurnKind::Own;
  Action action = Action::Normal;
  /// False when there is no walk and no clip: a lost turn, a choice that found nobody, a follow-up on the
  /// fallen.
  bool performs = false;
  /// The main targets. Empty while `performs` for a skill on the actor alone and for a revival with nobody
  /// down.
  Targets targets;
  /// The living allies of an ultimate that revives (its `targets` are the fallen); otherwise empty.
  Targets healed;
};

/// What a fighter's bars show.
struct Vitals {
  double hp = 0;
  double maxHp = 0;
  int energy = 0;
};

enum class StepKind {
  Opening,     ///< Always the first step: the start bonuses with their marks.
  RoundStart,  ///< Begins every round from the second on.
  Turn,
  Deaths,
  Revivals,
  RoundEnd,  ///< Ends every round in which somebody took a turn; without cues when a side is wiped out.
};

/// One beat of a battle. The rules take no time: all its cues start together, in order.
struct Step {
  StepKind kind = StepKind::Opening;
  /// For `Deaths` and `Revivals`, the last step before them that is neither; otherwise `kind`.
  StepKind cause = StepKind::Opening;
  int round = 1;
  Turn turn;  ///< Only for `StepKind::Turn`.
  std::vector<Cue> cues;
  PerSeat<Vitals> after;
};

}  // namespace veyloran::battle
