/*
 * Resolves attacks: BloodAsync rolls hits and crits for all targets, then settles the blows one by
 * one through shields, HP loss, lifesteal and a possible execution. SkillAsync is the normal
 * attack, which picks its target, rolls for pursuit and then goes the same way. Deaths,
 * provocations and pursuits are only queued in the battle state here.
 */
#include "battle/rules/attack.h"

#include <cmath>

#include "battle/rules/healing.h"
#include "battle/rules/protection.h"
#include "battle/rules/rolls.h"
#include "battle/rules/targeting.h"

namespace veyloran::battle {
namespace {

/// The damage before shields. Defence counts before the bonuses; true damage ignores both.
double HurtHandle0(const Stats& attacker, const Stats& target, const NeedHurt& hurt, bool crit) {
  constexpr double kLeastDamage = 10;
  const double force = attacker[Stat::Attack] * hurt.factor;
  const double base = hurt.ignoresDefence ? force : force - target[Stat::Defence];
  // This minimum stands when defence swallows the whole force; a crit doubles it to 20.
  double main = crit ? 2 * kLeastDamage : kLeastDamage;
  if (base > 0) {
    // Percentages become a share of the base. With force 1000, defence 200, bonus 20, reduction 5
    // and a crit damage of 150, a crit does 800 + 800 * (0.15 + 0.5) = 1320.
    double bonus = attacker[Stat::DamageBonus] / 100 - target[Stat::DamageReduction] / 100;
    if (crit) bonus += attacker[Stat::CritDamage] / 100 - 1;
    main = base + base * bonus;
    if (main <= 0) main = kLeastDamage;
  }
  double critExtra = 0;
  if (crit && attacker[Stat::CritExtra] > 0) {
    // The extra follows the target's maximum HP, so it is capped at three times the attacker's
    // attack.
    critExtra = std::min(target[Stat::MaxHp] * attacker[Stat::CritExtra] / 100, 3 * attacker[Stat::Attack]);
  }
  // True damage is a share of the force before defence. Rounding down happens once, on the sum.
  return std::floor(force * (attacker[Stat::TrueDamage] / 100 + hurt.trueDamage) + critExtra + main);
}

/// Takes `damage` off the target's HP, at most what it has, and returns what was taken.
double HurtHandle1(BattleState& battle, Seat attacker, Seat target, double damage) {
  Fighter& victim = battle[target];
  const double taken = std::min(victim.hp, damage);
  victim.hp -= taken;
  battle[attacker].hurt += taken;
  if (!victim.alive()) battle.SaveDeath.push_back({attacker, target});
  return taken;
}

/// One target of an attack; returns whether the blow landed.
bool BloodSummay(BattleState& battle, Seat attacker, Seat target, const NeedHurt& hurt, bool hit, bool crit) {
  // This comes before the miss, so an invincible target shows no miss number.
  if (IsInvinci(battle, target)) return false;
  if (!hit) {
    battle.Show(HitNumber{attacker, target, std::nullopt, NumberType::Miss, 0});
    return false;
  }
  const Stats& stats = battle[attacker].stats;
  if (crit && stats[Stat::EnergyOnCrit] >= 1)
    EnergyAdd(battle[attacker], Truncated<int>(stats[Stat::EnergyOnCrit]));
  // A blow that shields absorb completely costs no HP and shows no damage number here, yet it
  // still provokes and counts as landed.
  const double damage = ShieldReduce(battle, target, HurtHandle0(stats, battle[target].stats, hurt, crit));
  if (damage > 0) {
    const double taken = HurtHandle1(battle, attacker, target, damage);
    battle.Show(
        HitNumber{attacker, target, battle.segments, crit ? NumberType::Crit : NumberType::Damage, taken});
    // Lifesteal counts the HP really taken: a blow of 500 on a target with 200 left heals from
    // 200.
    HurtHandle2(battle, attacker, (stats[Stat::Lifesteal] / 100 + hurt.lifesteal) * taken);
  }
  if (hurt.provokes != Provokes::Nothing) battle.SaveBeAttack.push_back({attacker, target, hurt.provokes});
  return true;
}

/// The execution of a target with at most `percent` of its HP.
void KillBlood(BattleState& battle, Seat attacker, Seat target, int percent) {
  const Fighter& victim = battle[target];
  // The blow before may already have killed the target, and going on would queue its death twice.
  // Bosses are never executed.
  if (!victim.alive() || victim.hero->IsBoss()) return;
  if (victim.hp / victim.stats[Stat::MaxHp] > static_cast<float>(percent) / 100) return;
  // The remaining HP is taken directly, without passing through the shields.
  const double taken = HurtHandle1(battle, attacker, target, victim.hp);
  battle.Show(HitNumber{attacker, target, std::nullopt, NumberType::Damage, taken});
}

/// A positive count rolls that often; a negative one rolls until the first failure.
void IsPursuit(BattleState& battle, Seat attacker, Seat target) {
  const Special pursuit = battle[attacker].special(SpecialState::Pursuit);
  if (pursuit.value == 0) return;
  // The size of the count limits the rolls for either sign: 3 makes three rolls, -3 at most three,
  // ending early at a failure.
  for (int roll = 0; roll < std::abs(pursuit.guard); ++roll) {
    if (NegativeHit2(battle, static_cast<float>(pursuit.value))) {
      battle.SpeedSert(attacker);
      battle.IsFixed0.push_back(target);
    } else if (pursuit.guard < 0) {
      return;
    }
  }
}

}  // namespace

AttackResult BloodAsync(BattleState& battle, Seat attacker, const Targets& targets, const NeedHurt& hurt,
                        const ExtraFactors& extra) {
  const Stats& stats = battle[attacker].stats;
  std::array<bool, AllOELNum> hits{}, crits{};
  // Both rounds of rolls are finished before any damage is done, so no blow can influence the
  // rolls of a later target. Crits are rolled for missed targets too.
  for (int i = 0; i < targets.size(); ++i) {
    hits[i] = IsHitPlayer(battle, stats[Stat::Hit], battle[targets[i]].stats[Stat::Dodge]);
  }
  for (int i = 0; i < targets.size(); ++i) {
    crits[i] = IsCriPlayer(battle, stats[Stat::CritRate], battle[targets[i]].stats[Stat::CritResistance]);
  }
  AttackResult result;
  for (int i = 0; i < targets.size(); ++i) {
    // A copy for each target keeps one target's extra factor from adding to the next.
    NeedHurt blow = hurt;
    blow.factor += extra[i];
    if (!BloodSummay(battle, attacker, targets[i], blow, hits[i], crits[i])) continue;
    if (hurt.executesAt != 0) KillBlood(battle, attacker, targets[i], hurt.executesAt);
    result.HitEnemy.push_back(targets[i]);
    // Inserting at the front reverses the order: crits on A and then B are listed as B, A, while
    // HitEnemy keeps A, B.
    if (crits[i]) result.CirEnemy.insert(0, targets[i]);
  }
  return result;
}

AttackResult SkillAsync(BattleState& battle, Seat attacker, const NeedHurt& hurt) {
  const Targets targets = AllAttack(battle, AttriPosition(ContraryOE(attacker.side), 1));
  // Pursuit is rolled before the blow, so it does not depend on whether the attack lands.
  for (Seat target : targets) IsPursuit(battle, attacker, target);
  return BloodAsync(battle, attacker, targets, hurt);
}

}  // namespace veyloran::battle
