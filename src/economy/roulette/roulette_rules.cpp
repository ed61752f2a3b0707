/*
 * Plays turns and milestone claims on the saved record, with both held back by the same advert
 * debt and both relying on the earned and remaining spin counts.
 */
#include "economy/roulette/roulette_rules.h"

#include "hub/rules/milestones.h"

namespace veyloran::economy {

AdvertDebt RouletteDebt(const MainDataSave& data) {
  return {data.RouletteAllTime, &SavedRecord::RouletAR, Main6::Roulette};
}

EventRewards RouletteMilestones(const MainDataSave& data) {
  // Spins made are spins earned less spins left: 5 earned with 2 left count as 3.
  return RewardLadder(data.RoulettepProp1, data.RouletteReceive1, data.RouletteAllTime - data.RouletteNowTime,
                      RouletteSpinsFor);
}

Outcome<int> SendRouletteTurn(Player& player) {
  MainDataSave& data = player.data;
  if (const auto paid = RouletteDebt(data).Check(data); !paid) return paid.failure();
  // Drawing from a list of open slots cannot hit a won one and needs no retry: with slots 0 and 3
  // won, index 2 picks slot 4.
  std::vector<int> open;
  for (int slot = 0; slot < std::ssize(data.RouletteReceive0); ++slot) {
    if (!data.RouletteReceive0[slot]) open.push_back(slot);
  }
  // The empty check also keeps the draw below from indexing an empty list once every prize is won.
  if (data.RouletteNowTime <= 0 || open.empty()) return Refusal{"转动次数不足"};

  const int slot = open[player.RandN.Next(static_cast<int>(open.size()))];
  data.RouletteReceive0[slot] = true;
  --data.RouletteNowTime;
  player.SaveAllXml(data.RoulettepProp0[slot]);
  player.XMLFun.UpateM6({Main6::Roulette});
  return slot;
}

Outcome<PropList> SendRouletteReceive(Player& player, int milestone) {
  MainDataSave& data = player.data;
  return ClaimEventReward(player, RouletteMilestones(data).at(milestone), data.RouletteReceive1.at(milestone),
                          RouletteDebt(data));
}

}  // namespace veyloran::economy
