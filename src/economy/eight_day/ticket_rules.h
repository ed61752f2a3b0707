#pragma once

// What the eight-day event's tickets and attack charges are spent on: the draw and the boss.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

inline constexpr PropId kDrawTicket = props::EventToken(3);
inline constexpr PropId kAttackCharge = props::EventToken(4);

/// The draw's prizes. The first five are only shown.
PropList P7Prop();
/// Spends a ticket for each draw; gives the prizes.
Outcome<PropList> SendEDAP7Time(Player& player, Draws draws);

/// The entries of `EDAP8Data`. Nothing raises the count of kills.
enum EventBossCounter { kEventBossDamage, kEventBossKills, kStepRewardsDue, kDamageStepsTaken };
inline constexpr int kDamagePerCharge = 50;

/// The first damage step that lies ahead, or else the last one.
int NextDamageStep(const MainDataSave& data);
/// What each damage step earns.
PropList P8OwnProp();
/// Throws charges at the boss. One attack takes at most one damage step.
Outcome<> SendEDAP8Time(Player& player, Draws charges);
/// Pays every step reward that is due.
Outcome<PropList> ReceiveEDAP8Own(Player& player);

}  // namespace veyloran::economy
