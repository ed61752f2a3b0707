/*
 * Builds the day's goal ladder and claims from it, so the window and the claim judge a goal by the
 * same numbers.
 */
#include "economy/seven_ranking/seven_ranking_rules.h"

#include "hub/rules/counters.h"

namespace veyloran::economy {

EventRewards RankingGoals(const MainDataSave& data) {
  // Zero progress against a need of 1 leaves each goal out of reach while its prize can still be
  // listed, and SRDays is not used as an index.
  if (!counters::RankingRuns(data)) return RewardLadder(data.SRProp, Flags<5>{}, 0, [](int) { return 1; });
  return RewardLadder(data.SRProp, data.SRReward, data.SROwnN[data.SRDays],
                      [&](int goal) { return LocalData::SRNeedI[data.SRDays][goal]; });
}

Outcome<PropList> ReceiveSevenRank(Player& player, int goal) {
  return ClaimEventReward(player, RankingGoals(player.data).at(goal), player.data.SRReward.at(goal),
                          Main7::SevenRanking);
}

}  // namespace veyloran::economy
