#pragma once

#include <array>
#include <vector>

#include "record/prop_id.h"

namespace veyloran {

inline constexpr int kShopPageCount = 7;
/// The soul shop: the one page whose goods change, and so the one whose goods are saved.
inline constexpr int kSoulShopPage = 3;

/// Something for every good of every shop page.
template <typename T>
using ShopPages = std::array<std::vector<T>, kShopPageCount>;

/// The goods, with a new player's soul shop.
ShopPages<PropId> ShopGoods();
ShopPages<int> ShopPrices();
/// How often each good can be bought in a day.
ShopPages<int> ShopDailyLimits();

}  // namespace veyloran
