#pragma once

#include <array>
#include <cstdint>

namespace veyloran::battle {

/// What a fighter does with a turn. The numbers are those of the battle record and of the attack clips.
enum class Action : std::int8_t { Normal, Ultimate, Skill };

/// A charm may turn its victim on its friends, a silence leaves it the normal attack, the rest cost the turn.
enum class Control : std::int8_t { Charm, Stun, Bind, Sleep, Fear, Petrify, Freeze, Seal, Silence };

/// The kinds of damage over time.
enum class Wound : std::int8_t { Bleed, Poison, Curse, Burn };

/// A fighter's attributes. Up to speed they are a hero record's `Attribute`s; the rest exist only in battle.
enum class Stat : std::int8_t {
  Attack,
  Defence,
  MaxHp,
  CritRate,
  CritDamage,
  CritResistance,
  EffectHit,
  EffectResistance,
  Hit,
  Dodge,
  DamageReduction,
  DamageBonus,
  Lifesteal,
  Speed,
  HealingBonus = 18,
  TrueDamage,
  CritExtra,
  EnergyOnCrit,
};
inline constexpr int kBattleStats = 23;

/// An attribute vector. Percentages hold the number of percent: 15 is 15 %.
struct Stats {
  std::array<double, kBattleStats> values{};

  constexpr double& operator[](Stat stat) { return values[static_cast<int>(stat)]; }
  constexpr double operator[](Stat stat) const { return values[static_cast<int>(stat)]; }
  friend constexpr bool operator==(const Stats&, const Stats&) = default;
};

}  // namespace veyloran::battle
