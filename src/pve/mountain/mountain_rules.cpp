/*
 * Keeps the progress of the climb, where TTSChallCheck counts the peaks cleared since the last
 * reset and TTSSweepCheck the most ever reached. Victories and sweeps both go through ClimbTo,
 * which sets the two heights before it saves the reward. A reset returns only the first to zero,
 * so the player can then sweep back up.
 */
#include "pve/mountain/mountain_rules.h"

#include "battle/rewards.h"

namespace veyloran::pve {
namespace {

PropList ClimbTo(Player& player, int height, const PropList& reward) {
  player.data.TTSChallCheck = height;
  player.data.TTSSweepCheck = std::max(player.data.TTSSweepCheck, height);
  PropList granted = player.SaveAllXmlG(reward);
  player.DailyTaskS(DailyTask::MountainChallenge);
  player.XMLFun.UpateM5({Main5::TTS});
  return granted;
}

}  // namespace

HeroLook PeakKeeper(int peak) {
  constexpr std::array<HeroId, battle::kPeaks> kKeepers{{{0, 3},
                                                         {1, 2},
                                                         {0, 20},
                                                         {0, 4},
                                                         {0, 21},
                                                         {0, 11},
                                                         {0, 4},
                                                         {1, 3},
                                                         {1, 4},
                                                         {0, 8},
                                                         {0, 16},
                                                         {0, 9},
                                                         {0, 7},
                                                         {0, 13},
                                                         {0, 22}}};
  constexpr int kFirstHighPeak = 11;
  // Peaks 0 to 10 get 1 and peaks 11 to 14 get 2. An index outside the table makes at() throw.
  return {kKeepers.at(peak), peak < kFirstHighPeak ? 1 : 2};
}

// For peak 4 at level 10, byLevel is 48000 and the peak adds 5 * 85200 / 10 = 42600, for a total
// of 404800. Multiplying before dividing keeps the precision.
int PeakPower(int peak, int playerLevel) {
  const int byLevel = 4800 * playerLevel;
  return byLevel + (peak + 1) * (byLevel + 37200) / 10 + 314200;
}

// A best height of 14 gives 12 without the privilege and 14 with it.
int MountainSweepHeight(const MainDataSave& data) {
  constexpr int kHighestWithoutPrivilege = 12;
  return std::min(data.TTSSweepCheck, data.TTSMaxSweep == 1 ? battle::kPeaks : kHighestWithoutPrivilege);
}

PropList ReceiveTongTianChall(Player& player, const battle::BattleResult& result) {
  return result.victory ? ClimbTo(player, player.data.TTSChallCheck + 1, result.reward) : PropList{};
}

Outcome<PropList> SendTongTianSweep(Player& player) {
  const int height = MountainSweepHeight(player.data);
  if (player.data.TTSChallCheck >= height) return Refusal{"已扫荡到最大关卡"};
  PropList rewards;
  // Starts at the first peak not yet cleared, so no reward is paid twice in one climb. From height
  // 4 to 12, peaks 4 to 11 are paid.
  for (int peak = std::max(player.data.TTSChallCheck, 0); peak < height; ++peak)
    rewards += battle::PeakReward(peak);
  return ClimbTo(player, height, rewards.Merged());
}

Outcome<> SendTongTianReset(Player& player) {
  MainDataSave& data = player.data;
  if (data.TTSResetNum <= 0) return Refusal{"重置次数已达到上限"};
  if (data.TTSChallCheck == 0) return Refusal{"还未挑战, 无法重置"};
  // A free reset is used up first and leaves TTSResetNum as it is. In the paid case the balance is
  // checked before either the count or the crystal is taken, so a refusal costs nothing.
  if (data.TTSFreeNum > 0) {
    --data.TTSFreeNum;
  } else {
    if (!player.Has(kMountainResetPrice)) return Refusal{"钱币不足"};
    --data.TTSResetNum;
    player.Spend({kMountainResetPrice});
  }
  data.TTSChallCheck = 0;
  player.XMLFun.UpateM5({Main5::TTS});
  return {};
}

}  // namespace veyloran::pve
