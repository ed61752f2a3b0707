/*
 * Changes HP outside of blows, and energy. Skill heals run through TreatSummay; record heals,
 * record damage and thorns all meet in AddBlood0, which asks ward and shield first and queues a
 * death. Each heal is cut to the missing HP and added to the healer's total.
 */
#include "battle/rules/healing.h"

#include <cmath>

#include "battle/rules/protection.h"
#include "battle/rules/rolls.h"

namespace veyloran::battle {
namespace {

/// One skill heal; returns the HP restored.
double TreatSummay(Fighter& healer, Fighter& target, float factor, bool crit,
                   std::optional<Shield> overflow) {
  const double attack = healer.stats[Stat::Attack];
  // The bonuses are shares of attack, not of the factor's heal: attack 1000, factor 1.5 and
  // bonuses 20 and 10 give 1500 + 300 = 1800.
  double heal =
      attack * factor + attack * (healer.stats[Stat::HealingBonus] + target.stats[Stat::HealingBonus]) / 100;
  if (heal <= 0) return 0;
  if (crit) heal += attack * (healer.stats[Stat::CritDamage] / 100 - 1);
  const double missing = target.missingHp();
  // Measured before the heal is cut: 1800 against 800 missing HP leaves a shield of 1000, which
  // replaces the one the target had.
  if (heal > missing && overflow) {
    target.shield = *overflow;
    target.shield.amount = Truncated<std::int64_t>(heal - missing);
  }
  heal = std::floor(std::min(heal, missing));
  target.hp += heal;
  healer.healed += heal;
  return heal;
}

}  // namespace

void TreatAsync(BattleState& battle, Seat healer, const Targets& targets, float factor,
                std::optional<Shield> overflow) {
  for (Seat target : targets) {
    const bool crit = IsCriPlayer(battle, battle[healer].stats[Stat::CritRate], 0);
    const double heal = TreatSummay(battle[healer], battle[target], factor, crit, overflow);
    battle.Show(
        HitNumber{healer, target, battle.segments, crit ? NumberType::CritHeal : NumberType::Heal, heal});
  }
}

double AddBlood0(BattleState& battle, Seat target, Seat giver, float share, Stat base,
                 NumberType damageLook) {
  Fighter& changed = battle[target];
  Fighter& source = battle[giver];
  double change = source.stats[base] * share;
  // Damage based on maximum HP stops at three times the giver's attack: 10% of 100000 with 2000
  // attack deals 6000.
  if (base == Stat::MaxHp && share < 0) change = std::max(change, -3 * source.stats[Stat::Attack]);
  const bool heals = change > 0;
  if (heals) {
    change = std::clamp(change * (source.stats[Stat::HealingBonus] + 100) / 100, 0.0, changed.missingHp());
    source.healed += change;
  } else if (change < 0) {
    // Ward or invincibility is asked first, so damage it stops leaves the shield whole. The cut to
    // the HP left keeps overkill out of the total.
    change = IsInvinci(battle, target) ? 0 : -std::min(changed.hp, ShieldReduce(battle, target, -change));
    source.hurt -= change;
  }
  // The totals take the unrounded amount and the HP its floor, which may be more than a fractional HP has.
  change = std::floor(change);
  // Read before the HP changes, so damage to a fighter already down queues no second death.
  const bool wasAlive = changed.alive();
  changed.hp = std::max(0.0, changed.hp + change);
  battle.Show(EffectNumber{target, heals ? NumberType::EffectHeal : damageLook, change});
  if (wasAlive && !changed.alive()) battle.SaveDeath.push_back({giver, target});
  return change;
}

void AddBlood1(BattleState& battle, Seat target, Seat giver, float share, Stat base) {
  const double change = AddBlood0(battle, target, giver, share, base, NumberType::Counter);
  // 600 HP lost at lifesteal 10 steals 60; HurtHandle2 then adds the giver's healing bonus.
  if (change < 0) HurtHandle2(battle, giver, -change * battle[giver].stats[Stat::Lifesteal] / 100);
}

float BloodAttri0(const Effect& record) { return record.amount / 100 * static_cast<float>(record.stacks); }

void BloodPlus(BattleState& battle, const Effect& record, const Targets& targets) {
  for (Seat target : targets) {
    // Without a giver, the target's own stats measure the heal.
    AddBlood0(battle, target, record.giver.value_or(target), BloodAttri0(record),
              record.base.value_or(Stat::Attack));
  }
}

void BloodReduce(BattleState& battle, const Effect& record, Seat owner) {
  AddBlood0(battle, owner, record.giver.value_or(owner), -BloodAttri0(record),
            record.base.value_or(Stat::Attack));
}

void HurtHandle2(BattleState& battle, Seat seat, double stolen) {
  Fighter& fighter = battle[seat];
  stolen += stolen * fighter.stats[Stat::HealingBonus] / 100;
  // A giver of thorns may be down already, and lifesteal must not revive it.
  if (!fighter.alive() || stolen <= 0) return;
  const double heal = std::floor(std::min(stolen, fighter.missingHp()));
  fighter.hp += heal;
  fighter.healed += heal;
  if (heal > 0) battle.Show(EffectNumber{seat, NumberType::EffectHeal, heal});
}

void EnergyAdd(Fighter& fighter, int change) {
  fighter.energy = std::clamp(fighter.energy + change, 0, kFullEnergy);
}

void EnergyAdd1(Fighter& fighter, Action action) {
  // The clamp in EnergyAdd turns a full subtraction into 0 from any level.
  EnergyAdd(fighter, action == Action::Ultimate ? -kFullEnergy : RoleEnergy);
}

void EnergyAdd3(BattleState& battle, Seat seat, int change, float chance) {
  if (NegativeHit2(battle, chance)) EnergyAdd(battle[seat], change);
}

}  // namespace veyloran::battle
