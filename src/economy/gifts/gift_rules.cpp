/*
 * Decides when the two gifts may be claimed and grants them. The first gift compares the adverts
 * watched with a threshold per tier and keeps a claimed flag for each. The exchange gift counts
 * down its stock and the adverts wanted for the next bundle. Both record the claim in the save
 * before they grant the prizes.
 */
#include "economy/gifts/gift_rules.h"

#include <algorithm>

namespace veyloran::economy {
namespace {

constexpr std::array<std::string_view, kFirstGiftTiers> kTierPrizes{"3_0_2*1%3_0_0*100%3_2_2*1%3_1_1*1000",
                                                                    "2_4_0*50%2_4_3*50%2_4_4*50%2_4_7*50",
                                                                    "3_2_3*1%3_2_3*1%3_2_2*1%3_2_2*1"};

}  // namespace

PropList FirstGiftPrizes(int tier) { return PropList::Of(kTierPrizes.at(tier)); }

bool FirstGiftReached(const MainDataSave& data, int tier) {
  return data.MaxHAd >= LocalData::FirstCry.at(tier);
}

// With only tier 0 reached the goal is tier 1; with all reached it stays on the last tier, so it
// is always a valid index.
int FirstGiftGoal(const MainDataSave& data) {
  int tier = 0;
  while (tier + 1 < kFirstGiftTiers && FirstGiftReached(data, tier)) ++tier;
  return tier;
}

Outcome<PropList> ReceiveFirstMoneyReceive(Player& player, int tier) {
  MainDataSave& data = player.data;
  if (!FirstGiftReached(data, tier)) return Refusal{"条件不足"};
  if (data.FirstMoney[tier]) return Refusal{};
  data.FirstMoney[tier] = true;
  // Tiers may be claimed in any order, so the gift closes on the count of flags, not on a
  // particular tier.
  if (std::ranges::count(data.FirstMoney, true) == kFirstGiftTiers) data.FirstMIsOpen = 0;
  player.XMLFun.UpateM6({Main6::FirstM});
  PropList prizes = FirstGiftPrizes(tier);
  player.SaveAllXml(prizes);
  return prizes;
}

PropList ExchangeGiftSidePrizes() { return PropList::Of("0_0*200%1_5*3%0_1*100000%0_6*60000%2_2_3*20"); }

bool ExchangeGiftWantsAdverts(const MainDataSave& data) {
  return data.ExGiftBuyNum > 0 && data.ExGiftAdNum > 0;
}

void ExchangeGiftAdReduce(Player& player) {
  --player.data.ExGiftAdNum;
  player.XMLFun.UpateM6({Main6::ExGift});
}

Outcome<PropList> ReceiveExGiftBuy(Player& player) {
  MainDataSave& data = player.data;
  if (data.ExGiftBuyNum <= 0) return Refusal{"已售完"};
  if (ExchangeGiftWantsAdverts(data)) return Refusal{};
  // Going from 6 to 5 sets the advert count afresh, so surplus adverts don't carry over. Going
  // from 1 to 0 leaves it as it is, as no bundle follows.
  if (--data.ExGiftBuyNum > 0) data.ExGiftAdNum = MainDataSave::ExGiftMaxAd;
  player.XMLFun.UpateM6({Main6::ExGift});
  PropList bundle = PropList{kExchangeGiftMainPrize} + ExchangeGiftSidePrizes();
  player.SaveAllXml(bundle, GrantType::WithHeroes);
  return bundle;
}

}  // namespace veyloran::economy
