/*
 * Builds the event's three reward lists from the record and claims single rows of them. Each claim
 * rebuilds its list and hands the row to ClaimEventReward with the matching received flag, so page
 * and claim judge by the same figures.
 */
#include "economy/eight_day/daily_rules.h"

namespace veyloran::economy {

EventRewards EightDayLogins(const MainDataSave& data) {
  // Indexes start at zero and days at one: row 0 needs 1 login day, row 7 needs 8.
  return RewardLadder(data.EDAP1Prop, data.EDAP1Receive, data.EDAP1LangDays, [](int day) { return day + 1; });
}

EventRewards EightDayMilestones(const MainDataSave& data) {
  const auto P3Prop = PrizeTable({
      "3_0_0*5%0_1*50000%0_6*30000",
      "3_0_0*10%0_1*100000%0_6*60000",
      "3_0_0*15%0_1*150000%0_6*90000",
      "3_0_0*20%0_1*200000%0_6*120000",
      "3_0_1*5%3_1_2*1000%3_2_2*1",
      "3_0_1*15%3_1_2*1500%3_2_2*2",
      "3_0_1*30%3_1_3*1000%3_2_3*1",
      "3_0_1*50%3_1_3*2000%3_2_3*2",
  });
  // Progress is the number of coins held now, so it can fall again if they are spent before the
  // row is claimed.
  return RewardLadder(P3Prop, data.EDAP3Receive, data.Count(props::kAdCoin),
                      [](int row) { return LocalData::EightDayCry3[row]; });
}

EventRewards EightDayTasks(const MainDataSave& data) {
  const auto P5Prop = PrizeTable({
      "0_0*30%1_16*5%0_1*20000",
      "0_0*30%1_17*5%0_6*10000",
      "0_0*30%1_18*5%0_1*20000",
      "0_0*30%1_16*5%0_6*10000",
      "0_0*30%1_17*5%0_1*20000",
      "0_0*30%1_18*5%0_6*10000",
      "0_0*150%1_5*1%1_3*15",
  });
  EventRewards tasks;
  // The bound is inclusive: index 6 is the bonus, whose progress is the number of tasks claimed.
  for (int task = 0; task <= kEightDayTasks; ++task) {
    tasks.push_back(
        {P5Prop[task], data.EDAP5Complete[task], LocalData::EightDayNum5[task], data.EDAP5Receive[task]});
  }
  return tasks;
}

Outcome<PropList> ReceiveEDAP1(Player& player, int day) {
  return ClaimEventReward(player, EightDayLogins(player.data).at(day), player.data.EDAP1Receive.at(day),
                          Main7::EightDay);
}

Outcome<PropList> ReceiveEDAP3(Player& player, int milestone) {
  return ClaimEventReward(player, EightDayMilestones(player.data).at(milestone),
                          player.data.EDAP3Receive.at(milestone), Main7::EightDay);
}

Outcome<PropList> ReceiveEDAP5(Player& player, int task) {
  const EventReward reward = EightDayTasks(player.data).at(task);
  // Tested beforehand so that a refused claim adds nothing to the bonus. The second condition
  // keeps the bonus from counting itself.
  if (reward.claimable() && task < kEightDayTasks) ++player.data.EDAP5Complete[kEightDayTasks];
  return ClaimEventReward(player, reward, player.data.EDAP5Receive[task], Main7::EightDay);
}

}  // namespace veyloran::economy
