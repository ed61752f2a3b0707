/*
 * Builds the envelope and chest ladders from one login count, HMGLandDays, and claims rows from
 * them; each claim rebuilds its ladder and hands the row, its flag in the record and the advert
 * debt to ClaimEventReward.
 */
#include "economy/half_month/half_month_rules.h"

#include "hub/rules/milestones.h"

namespace veyloran::economy {

AdvertDebt HalfMonthDebt(const MainDataSave& data) {
  return {data.HMGLandDays, &SavedRecord::HMGAd, Main6::HalfMonthGift};
}

EventRewards HalfMonthEnvelopes(const MainDataSave& data) {
  // Row 0 needs one login day, row 1 needs two, and so on.
  return RewardLadder(data.HMGProp0, data.HMGDaysReceive, data.HMGLandDays, [](int day) { return day + 1; });
}

EventRewards HalfMonthChests(const MainDataSave& data) {
  return RewardLadder(data.HMGProp1, data.HMGAdditional, data.HMGLandDays, HalfMonthDaysFor);
}

Outcome<PropList> SendHMGRedReceive(Player& player, int envelope) {
  MainDataSave& data = player.data;
  return ClaimEventReward(player, HalfMonthEnvelopes(data).at(envelope), data.HMGDaysReceive.at(envelope),
                          HalfMonthDebt(data));
}

Outcome<PropList> SendHMGTreasureReceive(Player& player, int chest) {
  MainDataSave& data = player.data;
  return ClaimEventReward(player, HalfMonthChests(data).at(chest), data.HMGAdditional.at(chest),
                          HalfMonthDebt(data));
}

}  // namespace veyloran::economy
