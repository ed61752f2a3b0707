#pragma once

// Buying a limited good by the piece, through the quantity dialog.
#include <functional>

#include "hub/rules/player.h"

namespace veyloran {

class GeneralClass;

/// A good on sale.
struct Ware {
  Prop good;   ///< What one purchase gives.
  Prop price;  ///< What it costs; the count is positive.
  int left = 0;
  GrantType type = GrantType::Plain;
  bool multiplied = false;  ///< Whether the reward multiplier applies.
};

/// As many purchases as are left and the player can pay for.
int MostPurchases(const Player& player, const Ware& ware);
/// Takes the price of `count` purchases and grants the goods, which it gives. The caller lowers and saves its
/// own stock.
Outcome<PropList> BuyWare(Player& player, const Ware& ware, int count);
/// Opens the quantity dialog for a ware; `chosen` gets the count that the player confirms.
void AskHowMany(GeneralClass& hub, const Ware& ware, std::function<void(int count)> chosen);

}  // namespace veyloran
