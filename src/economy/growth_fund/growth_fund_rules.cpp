/*
 * Pairs fixed reward ladders with login days and adverts to decide which rows can be claimed. A
 * claim marks its row in GFPReceive, works out GFPClose anew and then grants the reward.
 */
#include "economy/growth_fund/growth_fund_rules.h"

#include <algorithm>

#include "hub/rules/milestones.h"

namespace veyloran::economy {
namespace {

// One string a fund, one entry a row; the third fund's two literals join into one string, so no
// comma may come between them.
constexpr std::array<std::string_view, kGrowthFundCount> P1Prop0{
    "0_0*500%1_5*10%3_0_0*50%3_0_0*50%3_0_0*50%3_0_0*50%3_0_0*50%3_0_0*50%3_0_0*100%2_4_9*50",
    "0_0*600%2_4_9*100%0_0*650%2_4_9*100%0_0*700%2_4_9*100%0_0*750%2_4_9*100%0_0*800%2_4_9*100",
    "0_0*800%3_0_3*1%0_0*850%3_0_1*50%0_0*900%3_0_1*50%0_0*950%3_0_1*50%0_0*1000%3_0_1*100%"
    "0_0*1100%3_0_1*100%0_0*1200%0_0*1400%3_0_1*150"};

}  // namespace

PropList GrowthFundRewards(int fund) { return PropList::Of(P1Prop0.at(fund)); }

bool GrowthFundReached(const MainDataSave& data, int fund, int row) {
  return data.GFP2LandDays >= GrowthFundDays(fund, row);
}

AdvertDebt GrowthFundDebt(const MainDataSave& data) {
  return {data.GFP2LandDays + 1, &SavedRecord::GFPAd, Main6::GFund};
}

Outcome<PropList> ReceiveGFP123(Player& player, int fund, int row) {
  MainDataSave& data = player.data;
  if (const auto paid = GrowthFundDebt(data).Check(data); !paid) return paid.failure();
  if (!GrowthFundReached(data, fund, row) || data.GFPReceive.at(fund).at(row)) return Refusal{};
  // Set before the scan below, which must see this claim: GFPClose turns true only when no row of
  // any fund is still false.
  data.GFPReceive[fund][row] = true;
  data.GFPClose = std::ranges::all_of(data.GFPReceive, [](const std::vector<bool>& claimed) {
    return std::count(claimed.begin(), claimed.end(), false) == 0;
  });
  player.XMLFun.UpateM6({Main6::GFund});
  PropList reward{GrowthFundRewards(fund)[row]};
  player.SaveAllXml(reward, GrantType::WithHeroes);
  return reward;
}

}  // namespace veyloran::economy
