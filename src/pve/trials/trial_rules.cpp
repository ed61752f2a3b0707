/*
 * Decides which trials can be fought or swept, and pays both through one helper. Each kind's
 * checkpoint drives it: it counts the levels won, and so is also the number of the next level.
 */
#include "pve/trials/trial_rules.h"

#include "battle/rewards.h"

namespace veyloran::pve {
namespace {

PropList PayTrial(Player& player, const PropList& reward) {
  PropList granted = player.SaveAllXmlG(reward);
  player.DailyTaskS(DailyTask::TrialChallenge);
  player.XMLFun.UpateM5({Main5::Exper});
  return granted;
}

}  // namespace

bool IsTrialWon(const MainDataSave& data, battle::mode::Trial trial) {
  return trial.level < data.ExperCheckpoint.at(trial.kind);
}

Outcome<> CanChallengeTrial(const MainDataSave& data, battle::mode::Trial trial) {
  // With a checkpoint of 3 only level 3 passes; levels 0 to 2 are refused as well as 4 and up.
  if (trial.level != data.ExperCheckpoint.at(trial.kind)) return Refusal{"先通过上一个关卡"};
  return {};
}

PropList ReceiveExperimentChalleng(Player& player, int kind, const battle::BattleResult& result) {
  if (!result.victory) return {};
  // Counts the win without looking at which level was fought, so callers must ask
  // CanChallengeTrial before the battle.
  ++player.data.ExperCheckpoint.at(kind);
  return PayTrial(player, result.reward);
}

Outcome<PropList> SendExperimentSweep(Player& player, battle::mode::Trial trial) {
  if (!IsTrialWon(player.data, trial)) return Refusal{};
  int& sweepsLeft = player.data.ExperChallNum.at(trial.kind);
  if (sweepsLeft <= 0) return Refusal{"扫荡次数不足"};
  --sweepsLeft;
  return PayTrial(player, battle::TrialReward(trial));
}

}  // namespace veyloran::pve
