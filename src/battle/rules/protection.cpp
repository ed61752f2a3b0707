/*
 * Keeps a fighter's special states and its single shield. Both carry an end round, which
 * EndProtections compares with the round it is given, while damage can use up a ward or shield
 * earlier through IsInvinci and ShieldReduce.
 */
#include "battle/rules/protection.h"

namespace veyloran::battle {

void SpecialAdd1(BattleState& battle, Seat seat, SpecialState kind, Special state) {
  battle[seat].special(kind) = state;
  if (kind == SpecialState::Invincible) battle.ShowIcon(GuardIcon{seat, Guard::Invincible});
  if (kind == SpecialState::Ward) battle.ShowIcon(GuardIcon{seat, Guard::Ward});
}

void SpecialAdd0(BattleState& battle, Seat seat, const Boon& record) {
  if (record.deed != Deed::Special) return;
  const auto kind = static_cast<SpecialState>(record.kind);
  const Effect& effect = record.effect;
  // The order of SpecialState matters: kinds before Ward are plain flags stored as 1, Pursuit
  // stores its chance and the others their amount, so a ward of amount 3 stops three hits.
  const float value = kind < SpecialState::Ward       ? 1
                      : kind == SpecialState::Pursuit ? effect.chance
                                                      : effect.amount;
  SpecialAdd1(battle, seat, kind,
              {battle.EndRound(effect.rounds), Truncated<int>(value), effect.dispellable ? 0 : 1});
}

void SpecialClear(BattleState& battle, Seat seat, SpecialState kind) {
  Special& state = battle[seat].special(kind);
  // A guarded state with end 5 survives a clear in round 4 and goes in round 5; an unguarded one
  // goes at once.
  if (state.guard != 0 && battle.RoundNum < state.end) return;
  // IsBigMove reads -1 as no forced action; 0 would be cast to an Action.
  state = {.value = kind == SpecialState::LockedTarget || kind == SpecialState::BigMove ? -1 : 0};
}

std::optional<Action> IsBigMove(const Fighter& fighter) {
  const int forced = fighter.special(SpecialState::BigMove).value;
  return forced == -1 ? std::nullopt : std::optional(static_cast<Action>(forced));
}

bool IsInvinci(BattleState& battle, Seat seat) {
  // The ward is spent before invincibility is looked at, so a caller must ask just once for each
  // damage.
  if (Special& ward = battle[seat].special(SpecialState::Ward); ward.value > 0) {
    if (--ward.value == 0) ward = {};
    battle.ShowIcon(GuardIcon{seat, Guard::Ward});
    return true;
  }
  if (battle[seat].special(SpecialState::Invincible).value != 1) return false;
  battle.ShowIcon(GuardIcon{seat, Guard::Invincible});
  return true;
}

void ShieldAdd2(BattleState& battle, Seat seat, Shield shield) {
  battle[seat].shield = shield;
  battle.ShowIcon(GuardIcon{seat, Guard::Shield});
  battle.Show(EffectNumber{seat, NumberType::Shield, static_cast<double>(shield.amount)});
}

void ShieldAdd1(BattleState& battle, Seat seat, const Effect& record) {
  // Measured once, from the giver's stat at this moment: 2000 at amount 150 makes a shield of
  // 3000.
  const double measure = battle[record.giver.value_or(seat)].stats[record.base.value_or(Stat::Attack)];
  ShieldAdd2(battle, seat,
             {battle.EndRound(record.rounds), Truncated<std::int64_t>(measure * record.amount / 100),
              !record.dispellable});
}

void ShieldClear(Fighter& fighter) {
  if (!fighter.shield.guarded) fighter.shield = {};
}

double ShieldReduce(BattleState& battle, Seat seat, double damage) {
  Shield& shield = battle[seat].shield;
  if (shield.amount <= 0) return damage;
  const auto before = static_cast<double>(shield.amount);
  // A shield of 500 against 800 damage is cleared, guarded or not, and 300 is returned; against
  // 200 it keeps 300 and returns 0.
  if (damage >= before) {
    shield = {};
  } else {
    shield.amount = Truncated<std::int64_t>(before - damage);
  }
  battle.ShowIcon(GuardIcon{seat, Guard::Shield});
  battle.Show(EffectNumber{seat, NumberType::Shield, static_cast<double>(shield.amount) - before});
  return std::max(0.0, damage - before);
}

void EndProtections(BattleState& battle, Seat seat, int round) {
  Fighter& fighter = battle[seat];
  // An end of 0 is never due, so a state that carries it is not cleared here.
  const auto due = [round](int end) { return end > 0 && end <= round; };
  for (int kind = 0; kind < SpecialNum; ++kind) {
    if (due(fighter.specials[kind].end)) SpecialClear(battle, seat, static_cast<SpecialState>(kind));
  }
  if (due(fighter.shield.end)) ShieldClear(fighter);
}

}  // namespace veyloran::battle
