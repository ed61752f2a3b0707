/*
 * Decides chance events of the battle by weighted draws. The functions don't draw directly: they
 * hand a lambda to the outcome stream, so even a preset or certain result passes through it.
 */
#include "battle/rules/rolls.h"

namespace veyloran::battle {
namespace {

using Kind = OutcomeSource::Kind;

/// Rolls are ratios: `weight` favourable numbers among the first `bound`.
bool Draw(Random& random, float weight, float bound) {
  // `bound` loses its fraction, `weight` keeps it: 12.5 of 100 wins on 0 to 12.
  return static_cast<float>(random.Next(Truncated<int>(bound))) < weight;
}

}  // namespace

Action SkillLaunch(BattleState& battle, int skillWeight, std::optional<Action> preset) {
  constexpr int kNormalWeight = 100;
  return static_cast<Action>(battle.outcomes.Outcome(Kind::Skill, [&](Random& random) {
    if (preset) return static_cast<int>(*preset);
    // Weight 60 draws from 160: below 100 is normal, the other 60 numbers are the skill.
    return static_cast<int>(random.Next(kNormalWeight + skillWeight) < kNormalWeight ? Action::Normal
                                                                                     : Action::Skill);
  }));
}

bool IsHitPlayer(BattleState& battle, double hit, double dodge) {
  return battle.outcomes.Outcome(Kind::Hit, [h = float(hit), d = float(dodge)](Random& random) {
    // Hit 120 against dodge 60 is 60 ahead, so 120 in 150; hit 100 gives 100 in 160.
    return Draw(random, h, h + (h >= d + 50 ? d * 0.5f : d));
  });
}

bool IsCriPlayer(BattleState& battle, double crit, double resistance) {
  return battle.outcomes.Outcome(Kind::Crit, [c = float(crit), r = float(resistance)](Random& random) {
    return Draw(random, c, r < 50 ? c + 50 + r / 5 : c + r);
  });
}

bool IsCriPlayer2(BattleState& battle, float crit) {
  return battle.outcomes.Outcome(Kind::Crit, [&](Random& random) { return Draw(random, crit, 100); });
}

bool NegativeHit2(BattleState& battle, float chance) {
  // A certain chance short-circuits before `Draw`, so it uses up no random number.
  return battle.outcomes.Outcome(
      Kind::Effect, [&](Random& random) { return chance == kCertain || Draw(random, chance, 100); });
}

bool NegativeHit0(BattleState& battle, Seat giver, Seat target, float chance) {
  return battle.outcomes.Outcome(Kind::Effect, [&](Random& random) {
    const float p = float(battle[giver].stats[Stat::EffectHit]) + chance;
    const float r = float(battle[target].stats[Stat::EffectResistance]);
    // Both formulas give p + 75 at a resistance of 50, so the chance doesn't jump there.
    return chance == kCertain || Draw(random, p, r < 50 ? p + 50 + r * 0.5f : p + r + 25);
  });
}

}  // namespace veyloran::battle
