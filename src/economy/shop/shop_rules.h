#pragma once

// The seven shops. A shop is its number in the tab order, a good its position in the shop.
#include "hub/ware.h"

namespace veyloran::economy {

/// What each shop is paid in.
inline constexpr std::array<PropId, kShopPageCount> CionNum{
    props::kCrystal,   props::kGold,      props::kEquipmentCoin, props::kSoul,
    props::kUnionCoin, props::kArenaCoin, props::kWeeklyCoin};
/// The refresh tokens that restocking each shop takes.
inline constexpr std::array<int, kShopPageCount> RefreshNum{1, 5, 5, 5, 5, 5, 5};

Ware ShopWare(const MainDataSave& data, int shop, int good);
/// Gives what was granted.
Outcome<PropList> ReceiveShopPurchase(Player& player, int shop, int good, int count);
/// Restocks one shop; the soul shop also gets new goods.
Outcome<> ReceiveShopRefresh(Player& player, int shop);

}  // namespace veyloran::economy
