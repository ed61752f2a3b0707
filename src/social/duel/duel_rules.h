// The player's own part in the weekly duel: its week, three line-ups and a wager each round.
#pragma once

#include "hub/rules/player.h"
#include "social/duel/duel_bracket.h"

namespace veyloran::social {

inline constexpr Prop kDuelStake{props::kWeeklyCoin, 1000};

/// The line-up that fights battle 0 to 2 of a match; it holds up to `battle` + 1 heroes.
constexpr LineUp DuelLineUpOf(int battle) {
  return static_cast<LineUp>(static_cast<int>(LineUp::WeeklyDuel1) + battle);
}

/// Sets the event window to the four days from the latest Thursday, and forgets the wagers.
void BeginDuelWeek(MainDataSave& data, DateTime now);
/// Whether that window is no longer the one of `now`.
bool DuelWeekHasChanged(const MainDataSave& data, DateTime now);

Outcome<> CanEditDuelLineUps(DateTime now);
/// Checks a formation for that battle's line-up.
Outcome<> IsJudge(const MainDataSave& data, int battle, const Formation& formation, DateTime now);
/// Stores the line-up that the backend has accepted; false for a malformed reply.
bool ReceiveWeeklyPKLP(Player& player, const ReplyFields& reply);

/// Whether the round still takes this player's wager.
bool IsDuelWagerOpen(const MainDataSave& data, int round, DateTime now);
Outcome<> CanPayDuelStake(const Player& player);
/// Notes the wager and pays its stake; false for a malformed reply.
bool ReceiveWeeklyPKWager(Player& player, const ReplyFields& reply);

}  // namespace veyloran::social
