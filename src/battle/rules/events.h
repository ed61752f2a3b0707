#pragma once

#include "battle/rules/battle_state.h"

// The moments at which effect records act. A fighter's records act from the newest to the oldest.
namespace veyloran::battle {

/// Heals, gifts and damage of the round start.
void RounStartAllEvent(BattleState& battle);

/// Expiry, heals and damage of the round end. A record that expires now does not act any more.
void RounEndAllEvent(BattleState& battle);

/// The reactions of those who were hit and still stand.
void BeAttackEventInf(BattleState& battle);

/// The queued deaths, the last one first.
void DeathEventInf(BattleState& battle);

/// The queued resurrections: everybody's reactions, then everybody's HP.
void ResurEventS(BattleState& battle);

}  // namespace veyloran::battle
