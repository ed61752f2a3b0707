#pragma once

// The growth fund: three ladders of rewards that login days unlock. `GrowthFundDays` gives each row's need.
#include "economy/common/advert_debt.h"

namespace veyloran::economy {

inline constexpr int kGrowthFundCount = LocalData::GrowthBuyNum.size();

/// A fund's rewards, one entry a row.
PropList GrowthFundRewards(int fund);
bool GrowthFundReached(const MainDataSave& data, int fund, int row);
AdvertDebt GrowthFundDebt(const MainDataSave& data);
/// Claims a row, and closes the fund after the last of all. Gives what was granted.
Outcome<PropList> ReceiveGFP123(Player& player, int fund, int row);

}  // namespace veyloran::economy
