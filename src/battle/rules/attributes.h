#pragma once

#include <span>

#include "battle/rules/battle_state.h"

namespace veyloran::battle {

/// A change of attack, defence, max HP or speed in percent of the base value, of anything else in points.
struct StatChange {
  Stat stat = Stat::Attack;
  float amount = 0;
};

/// Changes one attribute, with its mark. Only the healing bonus goes below 0; max HP carries the HP with it.
void Attri_0(BattleState& battle, Seat seat, StatChange change);

/// Makes the changes on every living fighter of a side.
void AllAttri_0(BattleState& battle, Side side, std::span<const StatChange> changes);

/// The same with each slot's own changes.
void AllAttri_1(BattleState& battle, Side side,
                const std::array<std::span<const StatChange>, AllOELNum>& changes);

/// Changes max HP and HP by `share` of the base max HP.
void AddOnlyA2(BattleState& battle, Seat seat, float share);

}  // namespace veyloran::battle
