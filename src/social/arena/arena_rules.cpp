/*
 * Settles the arena's moves on the player's record: challenges, sweeps, the rewards for wins and
 * bought fights. A lower number is a better rank, so a won challenge counts PKNowRanking down.
 * Challenges and sweeps share CountWin, which spends a fight, counts the win and grants its
 * reward. ReceivePKChall does not look at the fights left, so CanChallengeRank has to be asked
 * before the battle.
 */
#include "social/arena/arena_rules.h"

#include <algorithm>

#include "battle/arena.h"
#include "hub/rules/milestones.h"

namespace veyloran::social {
namespace {

constexpr const char* kNoFightsLeft = "对战次数不足";
constexpr int kSweepCoins = 30;

void Save(Player& player) { player.XMLFun.UpateM3({Main3::PK}); }

/// Uses a fight for a win that pays `reward`.
PropList CountWin(Player& player, const PropList& reward) {
  --player.data.PKpkNum;
  ++player.data.PKWinNum;
  PropList granted = player.SaveAllXmlG(reward);
  player.DailyTaskS(DailyTask::ArenaChallenge);
  player.EDANeed1(EightDayTask::ArenaWins);
  // Comes last, when the rank, the counters and the granted props are all in place.
  Save(player);
  return granted;
}

}  // namespace

bool HasPassedRank(const MainDataSave& data, int rank) { return rank >= data.PKNowRanking; }

Outcome<> CanChallengeRank(const MainDataSave& data, int rank) {
  // From rank 8 only rank 7 passes, since 8 == 7 + 1.
  if (data.PKNowRanking != rank + 1) return Refusal{"需要先挑战上一层"};
  if (data.PKpkNum <= 0) return Refusal{kNoFightsLeft};
  return {};
}

PropList ReceivePKChall(Player& player, const battle::BattleResult& result) {
  if (!result.victory) return {};
  MainDataSave& data = player.data;
  data.PKPlayer = battle::EnemyRole(data.PKNowRanking);
  --data.PKNowRanking;
  --data.PKMaxRanking;
  return CountWin(player, result.reward);
}

Outcome<PropList> ReceivePKSweep(Player& player) {
  if (player.data.PKpkNum <= 0) return Refusal{kNoFightsLeft};
  return CountWin(player, {{props::kArenaCoin, kSweepCoins}, {props::kWeeklyCoin, kSweepCoins}});
}

PropList ArenaWinReward(int reward) {
  constexpr std::array<int, kArenaWinRewards> kGold{10000, 15000, 20000, 26000, 30000};
  constexpr std::array<int, kArenaWinRewards> kCoins{50, 60, 70, 80, 100};
  // `at` throws for a reward outside 0 to 4; reward 0 gives 10000 gold and 50 of each coin.
  return {{props::kGold, kGold.at(reward)},
          {props::kArenaCoin, kCoins.at(reward)},
          {props::kWeeklyCoin, kCoins.at(reward)}};
}

Outcome<PropList> ReceivePKAdd(Player& player, int reward) {
  MainDataSave& data = player.data;
  if (data.PKAddReceive.at(reward)) return Refusal{};
  if (data.PKWinNum < ArenaWinsFor(reward)) return Refusal{"胜场不足"};
  data.PKAddReceive[reward] = true;
  PropList granted = player.SaveAllXmlG(ArenaWinReward(reward));
  Save(player);
  return granted;
}

int BuyableArenaFights(const MainDataSave& data) {
  // With 100 crystals at 30 each, 3 fights are affordable; if the day's limit leaves 2, the result
  // is 2.
  const std::int64_t affordable = data.Count(kArenaFightPrice.id) / kArenaFightPrice.count;
  return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(data.PKNowBuyNum, affordable)));
}

Outcome<> ReceivePKBuy(Player& player, int fights) {
  MainDataSave& data = player.data;
  if (fights <= 0 || fights > BuyableArenaFights(data)) return Refusal{};
  // The check above has covered this cost: 2 fights come to 60 crystals.
  player.Spend(PropList{kArenaFightPrice} * fights);
  data.PKNowBuyNum -= fights;
  data.PKOldBuyNum += fights;
  data.PKpkNum += fights;
  Save(player);
  return {};
}

}  // namespace veyloran::social
