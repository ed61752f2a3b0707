/*
 * Gives the fighters their bonuses before the first round. For a full set, spirit, talents, suits
 * and passives follow one another, and `LineUpType` settles which side gets how much. Some bonuses
 * are added to the stats at once, others are left on the fighter as records that wait for a
 * trigger. The order counts, because some gains are taken from the base values and others from the
 * stats as raised so far.
 */
#include "battle/rules/start_bonuses.h"

#include <cmath>

#include "battle/rules/attributes.h"
#include "battle/rules/effects.h"
#include "record/tables/hero_tables.h"

namespace veyloran::battle {
namespace {

using enum Stat;

/// The celestial spirit.
void CSAttact(BattleState& battle, Side side, const SpiritInfo& info) {
  if (info.spirit == kNoSpirit) return;
  // Bound by position, so the order of the levels is fixed.
  const auto [healing, stealing, striking, guarding] = info.levels;
  // Whole-number division: levels 0 to 4 give 1 percent, 5 to 9 give 2, and 12 gives 3.
  const int lifesteal = stealing / 5 + 1;
  // The spirit only picks the stat that gains 20; each number but 0 and 1 means defence. The other
  // four gains depend on the levels, so healing level 10 gives 15.
  const std::array<StatChange, 5> changes{{{info.spirit == 0   ? Attack
                                            : info.spirit == 1 ? MaxHp
                                                               : Defence,
                                            20},
                                           {HealingBonus, static_cast<float>(healing) + 5},
                                           {Lifesteal, static_cast<float>(lifesteal)},
                                           {DamageBonus, static_cast<float>(striking) + 5},
                                           {DamageReduction, static_cast<float>(guarding) + 5}}};
  AllAttri_0(battle, side, changes);
}

/// One talent on one fighter. Talents show no mark.
void TanleHandle(Fighter& fighter, const TalentBonus& talent) {
  if (talent.type == Attribute::StartEnergy) {
    // Energy isn't a stat, so it is added to the fighter directly, without its fraction.
    fighter.energy += static_cast<int>(talent.value);
    return;
  }
  const auto stat = static_cast<Stat>(BaseAttributeOf(talent.type));
  // Percentages are taken from the base, so they add up and don't compound: 10 and 5 percent of
  // 1000 give 150 in any order.
  const double gain = IsPercentBonus(talent.type) ? fighter.base[stat] * talent.value / 100 : talent.value;
  fighter.stats[stat] += gain;
  // Current hp rises by the same gain as the maximum, so the fighter doesn't start the battle
  // wounded by its own talent.
  if (talent.type == Attribute::HpPercent) fighter.hp += gain;
}

void TalentStartReady(BattleState& battle, const BattleSetup& setup, Side side) {
  const Targets team = battle.Occupied(side);
  for (Seat seat : team) {
    const HeroId hero = *battle[seat].hero;
    // Brings no talents of its own, but stays in `team` and so still gains from the team talents
    // of the others.
    if (!hero.IsHero()) continue;
    const auto& talents = HeroTables::TanlentBattle[HeroTables::Roster[hero].heroClass];
    // Talent 3 takes the first three entries. The clamp turns a negative number into none and caps
    // a high one, as `first` must not reach past the list.
    for (const TalentBonus& talent :
         std::span(talents).first(std::clamp(setup.fighters[seat].talent, 0, kTopTalent))) {
      if (!talent.inBattle) continue;
      for (Seat gainer : talent.wholeTeam ? team : Targets{seat}) TanleHandle(battle[gainer], talent);
    }
  }
}

/// A suit's effect, which is its code modulo 16.
enum class Suit {
  TrueDamage,
  CritExtra,
  DefenceToAttack,
  DamageBonus,
  Thorns,
  EnergyOnCrit,
  Healing,
  StunAttacker,
  ShieldWhenHit,
  StunOnHit,  ///< Has no effect in battle.
  DamageReduction,
  SecondLife,
  CleanseWhenHit,
  DrainOnCrit,  ///< Has no effect in battle.
  StrikeAgain,  ///< Has no effect in battle.
  HpToAttack,
};
// Code 39 is suit 39 % 16 = 7, `StunAttacker`, in quality 39 / 16 = 2. The order of the
// enumerators is therefore part of the data and can't be changed.
constexpr int kSuits = 16;

Benefic WhenHit(Deed deed, float chance) {
  return {{.trigger = Trigger::Attacked, .deed = deed, .effect = {.chance = chance, .dispellable = false}}};
}

/// The record that a suit of quality `q` leaves on its wearer, if any.
std::optional<Benefic> SuitRecord(Suit suit, float q, Seat wearer) {
  Benefic record;
  switch (suit) {
    case Suit::Thorns:
      // Quality 2 returns 5 * 2 + 10 = 20 percent, based on attack.
      record = WhenHit(Deed::Thorns, 100);
      record.effect.base = Attack;
      record.effect.amount = 5 * q + 10;
      return record;
    case Suit::StunAttacker:
      record = WhenHit(Deed::Afflict, 5 * q + 15);
      record.reach = Reach::Attacker;
      record.bane = Hold(Control::Stun, 2);
      return record;
    case Suit::ShieldWhenHit:
      record = WhenHit(Deed::Shield, 10 * q + 20);
      // `WhenHit` makes its records undispellable; this suit is the exception.
      record.effect.dispellable = true;
      record.boon.deed = Deed::Shield;
      record.boon.effect = {
          .base = Defence, .amount = 5 * q + 15, .rounds = 2, .chance = 10 * q + 20, .giver = wearer};
      return record;
    case Suit::SecondLife:
      record.trigger = Trigger::Death;
      record.deed = Deed::Revive;
      // Quality 4 comes back with 50 percent of `MaxHp`.
      record.effect = {.base = MaxHp, .amount = 10 * q + 10, .dispellable = false, .giver = wearer};
      return record;
    case Suit::CleanseWhenHit:
      return WhenHit(Deed::Cleanse, 2.5f * q + 2.5f);
    case Suit::StunOnHit:
    case Suit::DrainOnCrit:
    case Suit::StrikeAgain:
      // These suits do nothing but still need a record, because `EQSuitEffect` expects one for
      // each suit it doesn't add to the stats itself.
      return Benefic{{.trigger = Trigger::Dormant, .deed = Deed::Nothing, .effect = {.dispellable = false}}};
    default:
      return std::nullopt;
  }
}

void EQSuitEffect(Fighter& fighter, Seat seat, int code) {
  // A negative code means no suit. It has to be sorted out first, since its remainder would match
  // no suit.
  if (code < 0) return;
  const auto suit = static_cast<Suit>(code % kSuits);
  const int quality = code / kSuits;
  const double q = quality;
  Stats& stats = fighter.stats;
  switch (suit) {
    case Suit::TrueDamage:
      stats[TrueDamage] += 1.5 * (q + 1);
      break;
    case Suit::CritExtra:
      stats[CritExtra] += 1.5 * (q + 1);
      break;
    case Suit::DefenceToAttack:
      // Five percent of base defence per step: quality 1 with 1000 defence gives 100 attack.
      stats[Attack] += fighter.base[Defence] / 20 * (q + 1);
      break;
    case Suit::DamageBonus:
      stats[DamageBonus] += 8 * q + 8;
      break;
    case Suit::EnergyOnCrit:
      stats[EnergyOnCrit] += 5 * q + 5;
      break;
    case Suit::Healing:
      stats[HealingBonus] += 5 * q + 20;
      break;
    case Suit::DamageReduction:
      stats[DamageReduction] += 2 * (q + 1);
      break;
    case Suit::HpToAttack:
      // Reads the raised `MaxHp`, not the base, so the talents added before count. Quality 0 with
      // 10050 gives 100.
      stats[Attack] += std::floor(stats[MaxHp] / 100 * (q + 1));
      break;
    default:
      // `value()` throws when there is no record, so a new suit must be handled either in this
      // switch or in `SuitRecord`.
      Bestow(fighter, SuitRecord(suit, static_cast<float>(q), seat).value());
  }
}

/// The full set of bonuses.
void StartMP(BattleState& battle, const BattleSetup& setup, Side side) {
  CSAttact(battle, side, setup.OECSInfor[side]);
  TalentStartReady(battle, setup, side);
  for (Seat seat : battle.Occupied(side)) EQSuitEffect(battle[seat], seat, setup.fighters[seat].suit);
  // Last, so the passives meet stats that already contain all the other bonuses.
  StartReady(battle, side);
}

}  // namespace

void LineUpType(BattleState& battle, const BattleSetup& setup, LineUp lineUp) {
  // Outside the switch, because it doesn't depend on the line-up. A line-up that isn't listed
  // below gives the enemy its passives only.
  StartMP(battle, setup, Side::Own);
  switch (lineUp) {
    case LineUp::UnionBoss:
    case LineUp::WorldBoss:
    case LineUp::Chase:
      return;
    case LineUp::Unused:
    case LineUp::Arena:
    case LineUp::WeeklyDuel1:
    case LineUp::WeeklyDuel2:
    case LineUp::WeeklyDuel3:
      return StartMP(battle, setup, Side::Enemy);
    default:
      return StartReady(battle, Side::Enemy);
  }
}

}  // namespace veyloran::battle
