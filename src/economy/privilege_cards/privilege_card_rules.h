#pragma once

// The five privilege cards. The daily reset ends the monthly ones and takes their perks back.
#include "hub/rules/player.h"

namespace veyloran::economy {

enum class PrivilegeCard { Idle, Luxury, Supreme, PurpleWanted, OrangeWanted };
inline constexpr int kPrivilegeCardCount = 5;

constexpr bool IsMonthlyCard(PrivilegeCard card) {
  return card == PrivilegeCard::Luxury || card == PrivilegeCard::Supreme;
}
/// The wanted cards cost crystal; the others cost adverts.
constexpr bool IsWantedCard(PrivilegeCard card) { return card >= PrivilegeCard::PurpleWanted; }

/// In adverts or in crystal.
int CardPrice(PrivilegeCard card);
/// Granted at the purchase, and by a monthly card on each later day too.
PropList CardRewards(PrivilegeCard card);
/// Whether a permanent card is bought, or a monthly one has not run out.
bool HoldsCard(const Player& player, PrivilegeCard card);
/// Whether a permanent card is bought, or a monthly one has paid today.
bool CardHasPaid(const MainDataSave& data, PrivilegeCard card);
int CardAdvertsOwed(const MainDataSave& data, PrivilegeCard card);

/// Buys a card, or claims the day's rewards of a monthly card that is held. Gives the rewards to show.
Outcome<PropList> ReceivePCard(Player& player, PrivilegeCard card);

}  // namespace veyloran::economy
