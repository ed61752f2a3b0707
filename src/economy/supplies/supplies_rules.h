#pragma once

// Buying gold and buns for crystal, a limited number of times a day.
#include "hub/rules/player.h"

namespace veyloran::economy {

/// It indexes `NowBuyNum` and `MaxBuyNum`.
enum class Supply { Gold, Buns };

struct SupplyPurchase {
  PropList granted;
  int multiplier = 1;  ///< Above 1 for a critical purchase.
};

constexpr PropId SupplyProp(Supply supply) { return supply == Supply::Gold ? props::kGold : props::kBun; }
/// What an ordinary purchase gives at the player's level.
int SupplyAmount(const MainDataSave& data);
/// In percent.
int SupplyCritRate(const MainDataSave& data);
/// The crystal that the next purchase costs; the day's first ones are free.
int SupplyPrice(const MainDataSave& data, Supply supply);
int SupplyPurchasesLeft(const MainDataSave& data, Supply supply);

Outcome<SupplyPurchase> ReceiveBuyBAndMBuy(Player& player, Supply supply);

}  // namespace veyloran::economy
