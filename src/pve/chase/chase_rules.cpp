/*
 * Changes the wanted list and the day's chase points through fights, sweeps, refreshes,
 * dismissals, expiry and milestone claims. A won fight and a sweep both end in Capture, which pays
 * the reward and takes the fugitive off the list; a lost fight only stores the health left. Calls
 * that can refuse do so before they change anything.
 */
#include "pve/chase/chase_rules.h"

#include <fmt/format.h>

#include "battle/rewards.h"
#include "pve/chase/fugitives.h"

namespace veyloran::pve {
namespace {

constexpr const char* kNoTokens = "追捕令不足";
constexpr int kDailyRefreshes = 30;

void Save(Player& player) { player.XMLFun.UpateM5({Main5::Chase}); }

PropList Capture(Player& player, int index, const PropList& reward, const Prop& price) {
  MainDataSave& data = player.data;
  ++data.ChaseNowNum;
  // The points must be read before SendChaseRevoke, after which the index means another fugitive
  // or none.
  data.AllChaseintegral += battle::ChasePoints(data.ChaseInfor.at(index));
  PropList granted = player.SaveAllXmlG(reward, -PropList{price});
  // Also saves the chase record, including the count and the points raised above.
  SendChaseRevoke(player, index);
  player.AchieveTask(Achievement::ChaseWins);
  player.DailyTaskS(DailyTask::ChaseChallenge);
  player.EDANeed1(EightDayTask::ChaseWins);
  return granted;
}

/// Privilege cards make the day's second refresh purple and its fourth gold.
std::optional<int> GuaranteedQuality(const MainDataSave& data) {
  // ChaseRefresh counts the refreshes already made, so 3 means that the fourth is being drawn, and
  // 1 the second.
  if (data.ChaseRefresh == 3 && data.ChaseR0[1] == 1) return 3;
  if (data.ChaseRefresh == 1 && data.ChaseR0[0] == 1) return 2;
  return std::nullopt;
}

}  // namespace

int FugitiveLevel(const Fugitive& fugitive) { return 10 * fugitive.grade + 10; }

int FugitivePower(const Fugitive& fugitive) {
  const int byLevel = 4000 * FugitiveLevel(fugitive);
  // Grade 2 and quality 1 give level 30 and byLevel 120000, so the power is 569900 + 344900 * 2 /
  // 4 = 742350.
  return byLevel + 449900 + (byLevel + 224900) * (fugitive.quality + 1) / 4;
}

FugitiveHealth HealthOf(const Fugitive& fugitive) {
  const auto left = static_cast<float>(fugitive.hp / fugitive.maxHp);
  // The bar stops at 1% and the text at 0.1%: with 1 of 5000 health left, the bar is filled to
  // 0.01 and the text reads 0.1%.
  return {std::max(0.01F, left), fmt::format("{:.1f}%", std::max(0.001F, left) * 100)};
}

Outcome<> CanChaseFugitive(const Player& player) {
  if (!player.Has(kChaseFightPrice)) return Refusal{kNoTokens};
  return {};
}

PropList ReceiveChaseChall(Player& player, int index, const battle::BattleResult& result) {
  if (result.victory) return Capture(player, index, result.reward, kChaseFightPrice);
  // Damage counts what shields took and is net of healing, but the fugitive got away alive.
  Fugitive& fugitive = player.data.ChaseInfor.at(index);
  // Damage can be negative after healing, so the health is capped at its maximum as well as kept
  // at 1 or more. With 5000 of 5200 left, damage of -800 gives 5200, and damage of 6000 gives 1.
  fugitive.hp = std::max(1.0, std::min(fugitive.hp - result.damage, fugitive.maxHp));
  player.Spend({kChaseFightPrice});
  Save(player);
  return {};
}

Outcome<PropList> ChaseSweep(Player& player, int index) {
  if (!player.Has(kChaseSweepPrice)) return Refusal{kNoTokens};
  const PropList reward = battle::ChaseReward(player.data.ChaseInfor.at(index), player.data, player.RandN);
  return Capture(player, index, reward, kChaseSweepPrice);
}

Prop RefreshCrystal(const MainDataSave& data) {
  constexpr std::array kPrices{5, 10, 20, 30, 50};
  constexpr int kRefreshesPerPrice = 5;
  // The price rises every five refreshes: after 12 of them, 12 / 5 = 2 picks 20 crystal. From the
  // 25th on, the clamp holds it at 50.
  return {props::kCrystal,
          kPrices[std::clamp<int>(data.ChaseRefresh / kRefreshesPerPrice, 0, kPrices.size() - 1)]};
}

Outcome<> SendChaseRefresh(Player& player, int index) {
  MainDataSave& data = player.data;
  // The price and the guaranteed quality both depend on ChaseRefresh, so they are worked out
  // before it goes up.
  const Prop price = RefreshCrystal(data);
  if (data.ChaseRefresh >= kDailyRefreshes) return Refusal{"今日已到达上限"};
  if (!player.Has(price)) return Refusal{"钻石不足"};
  Fugitive& fugitive = data.ChaseInfor.at(index);
  // The new fugitive takes the old one's place, so the other indices stay valid.
  fugitive = RedrawFugitive(player, fugitive, GuaranteedQuality(data));
  ++data.ChaseRefresh;
  player.Spend({price});
  Save(player);
  return {};
}

void SendChaseRevoke(Player& player, int index) {
  // Later fugitives move down by one, so indices kept from before no longer fit. The index must
  // lie within the list.
  player.data.ChaseInfor.erase(player.data.ChaseInfor.begin() + index);
  Save(player);
}

void SendChaseRemove(Player& player, DateTime now) {
  RemoveExpiredFugitives(player.data, now);
  Save(player);
}

PropList ChaseMilestoneReward(int milestone) {
  constexpr std::array kGold{1000, 2500, 3500, 5000, 7000};
  constexpr std::array kCoins{20, 40, 70, 100, 140};
  return {{props::kGold, kGold.at(milestone)}, {props::kEquipmentCoin, kCoins.at(milestone)}};
}

Outcome<PropList> ClaimChaseMilestone(Player& player, int milestone) {
  MainDataSave& data = player.data;
  // A claimed reward is refused without a message. The checked access also stops a bad index
  // before the unchecked one on the next line.
  if (data.AddRChase.at(milestone)) return Refusal{};
  if (data.AllChaseintegral < LocalData::ChaseNeedIntegral[milestone]) return Refusal{"积分不足"};
  data.AddRChase[milestone] = true;
  PropList granted = player.SaveAllXmlG(ChaseMilestoneReward(milestone));
  Save(player);
  return granted;
}

}  // namespace veyloran::pve
