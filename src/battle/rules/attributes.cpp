/*
 * Applies changes to a fighter's current attributes and queues a mark for each one first. Attack,
 * defence and speed move by a share of the base value, the rest by points, while max HP takes its
 * own path because the HP moves with it.
 */
#include "battle/rules/attributes.h"

namespace veyloran::battle {
namespace {

/// A share of the base value.
void AddOnlyA0_1(Fighter& fighter, Stat stat, float share) {
  fighter.stats[stat] += std::max(fighter.base[stat] * share, -fighter.stats[stat]);
}

/// Points.
void AddOnlyA3_21(Fighter& fighter, Stat stat, float points) {
  const float current = static_cast<float>(fighter.stats[stat]);
  const bool stopsAtZero = points < 0 && current < -points && stat != Stat::HealingBonus;
  fighter.stats[stat] += stopsAtZero ? -current : points;
}

}  // namespace

void AddOnlyA2(BattleState& battle, Seat seat, float share) {
  battle.Show(AttributeMark{seat, Stat::MaxHp, share >= 0});
  Fighter& fighter = battle[seat];
  // A loss stops at the HP that is left, for max HP too: with base 1000, HP 200 and a share of
  // -0.3, both fall by 200 instead of 300, and the fighter is down.
  const double change = std::max(fighter.base[Stat::MaxHp] * share, -fighter.hp);
  fighter.stats[Stat::MaxHp] += change;
  fighter.hp += change;
}

void Attri_0(BattleState& battle, Seat seat, StatChange change) {
  const auto [stat, amount] = change;
  if (stat == Stat::MaxHp) return AddOnlyA2(battle, seat, amount / 100);
  battle.Show(AttributeMark{seat, stat, amount >= 0});
  if (stat == Stat::Attack || stat == Stat::Defence || stat == Stat::Speed) {
    AddOnlyA0_1(battle[seat], stat, amount / 100);
  } else {
    AddOnlyA3_21(battle[seat], stat, amount);
  }
}

void AllAttri_0(BattleState& battle, Side side, std::span<const StatChange> changes) {
  AllAttri_1(battle, side, {changes, changes, changes, changes, changes});
}

void AllAttri_1(BattleState& battle, Side side,
                const std::array<std::span<const StatChange>, AllOELNum>& changes) {
  for (Seat seat : battle.Living(side)) {
    for (StatChange change : changes[seat.slot]) Attri_0(battle, seat, change);
  }
}

}  // namespace veyloran::battle
