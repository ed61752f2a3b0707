#pragma once

#include "battle/rules/battle_state.h"

namespace veyloran::battle {

/// How hard an attack strikes.
struct NeedHurt {
  float factor = 1;      ///< Times the attacker's attack.
  float trueDamage = 0;  ///< Added to the attacker's true-damage fraction.
  float lifesteal = 0;   ///< Added to the attacker's lifesteal fraction.
  bool ignoresDefence = false;
  int executesAt = 0;  ///< A target other than a boss that is left with at most this percent of its HP dies.
  Provokes provokes = Provokes::ReactionsAndCounter;
};

/// An addition to the factor for each target of an attack.
using ExtraFactors = std::array<float, AllOELNum>;

/// Whom an attack reached.
struct AttackResult {
  Targets HitEnemy;  ///< Neither dodged nor invincible, in target order.
  Targets CirEnemy;  ///< Hit critically, from the last target to the first.
};

/// Attacks `targets`: all hit rolls, all crit rolls, then the damage of each in order.
AttackResult BloodAsync(BattleState& battle, Seat attacker, const Targets& targets, const NeedHurt& hurt,
                        const ExtraFactors& extra = {});

/// The normal attack, on the first living enemy, with the attacker's pursuit rolls before it.
AttackResult SkillAsync(BattleState& battle, Seat attacker, const NeedHurt& hurt = {});

}  // namespace veyloran::battle
