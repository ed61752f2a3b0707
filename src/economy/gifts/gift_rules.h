#pragma once

// The two gifts that adverts pay for.
#include "hub/rules/player.h"

namespace veyloran::economy {

// The first gift: three tiers, reached by the adverts watched in all.

inline constexpr int kFirstGiftTiers = LocalData::FirstCry.size();

PropList FirstGiftPrizes(int tier);
bool FirstGiftReached(const MainDataSave& data, int tier);
/// The first tier not reached yet, or else the last.
int FirstGiftGoal(const MainDataSave& data);
/// Claims a tier, and closes the gift after the third. Gives what was granted.
Outcome<PropList> ReceiveFirstMoneyReceive(Player& player, int tier);

// The exchange gift: one bundle, sold six times in all.

inline constexpr int kExchangeGiftStock = 6;
inline constexpr Prop kExchangeGiftMainPrize{props::kExperienceJade, 2};

PropList ExchangeGiftSidePrizes();
/// Whether a bundle is left whose adverts have not all been watched.
bool ExchangeGiftWantsAdverts(const MainDataSave& data);
/// Counts one advert towards the next bundle.
void ExchangeGiftAdReduce(Player& player);
/// Gives what was granted.
Outcome<PropList> ReceiveExGiftBuy(Player& player);

}  // namespace veyloran::economy
