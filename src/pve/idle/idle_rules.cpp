/*
 * Turns elapsed minutes into rewards, for a claim from the time accrued and for an acceleration
 * from a fixed two hours. Both check their refusals first, then update their own counters or
 * window, and then call Pay, which gathers the rewards and saves. That order matters: a refusal
 * leaves the data untouched, and the save comes after the changes that belong to it. Daily and
 * event tasks are reported once Pay has returned.
 */
#include "pve/idle/idle_rules.h"

#include "pve/chase/fugitives.h"

namespace veyloran::pve {
namespace {

using namespace props;

constexpr Minutes kShortestClaim{5};
constexpr int kAcceleratedMinutes = 120;
constexpr int kMinutesPerPiece = 6;
constexpr int kCoinsPerPiece = 20;
constexpr int kMinutesPerFugitive = 15;

/// The entries of `HangUpOther`.
enum IdlePerk { kWindowHours = 2, kClaimBonus, kAccelerationBonus };

// Time past the end of the window doesn't count. A window from 10:00 to 12:00, read at 12:30,
// gives 120 minutes.
int MinutesAccrued(const Player& player) {
  return WholeMinutes(std::min(player.clock.Now(), player.data.HangUpEnd) - player.data.HangUpStart);
}

bool HoldsPrivilegeCard(const Player& player) {
  const auto& end = player.data.PCardEndTime23[0];
  return end && *end > player.clock.Now();
}

PropList Supplies(const Player& player, int minutes, IdlePerk bonus) {
  PropList supplies = IdleRates(player.data) * minutes;
  // The bonus goes to the first entry, so IdleRates must keep experience at the front. At stage
  // 100, an hour gives 150 * 60 = 9000 experience, and a bonus of 50 makes it 13500.
  if (HoldsPrivilegeCard(player)) {
    std::int64_t& experience = supplies.begin()->count;
    const float factor = 1 + static_cast<float>(player.data.HangUpOther[bonus]) / 100;
    experience = static_cast<std::int64_t>(static_cast<float>(experience) * factor);
  }
  // Integer division drops the remainder: 7 minutes bring 7 strengthening stones, 3 refining
  // stones and 1 food.
  return supplies.Add(kStrengthenStone, minutes).Add(kRefineStone, minutes / 2).Add(HeroFood(1), minutes / 5);
}

/// Up to two of each of three tokens an hour, while the eight-day event runs.
PropList EventTokens(Player& player, int minutes) {
  if (player.data.EDAIsOpen != 0) return {};
  PropList tokens{{EventToken(0), 0}, {EventToken(1), 0}, {EventToken(2), 0}};
  // Only full hours count, so 119 minutes give one round of draws. Next(3) yields 0 to 2, and
  // tokens that stay at zero are left out.
  for (int hour = 0; hour < minutes / 60; ++hour) {
    for (Prop& token : tokens) token.count += player.RandN.Next(3);
  }
  return tokens.WithoutZeros();
}

PropList Gear(Player& player, int minutes) {
  constexpr int kKinds = 4, kVariants = 4;
  const int pieces = minutes / kMinutesPerPiece;
  // With smelting on, two hours make 20 pieces and so 400 coins, with no random draw. Under 6
  // minutes there are no pieces and the result is empty either way.
  if (pieces > 0 && player.data.HangUpIsEQ != 0) return {{kEquipmentCoin, kCoinsPerPiece * pieces}};
  PropList gear;
  for (int piece = 0; piece < pieces; ++piece)
    gear.Add(PropId::Equipment({0, player.RandN.Next(kKinds), player.RandN.Next(kVariants)}), 1);
  return gear.Merged();
}

/// Grants and saves what `minutes` bring; `gift` goes before the equipment.
IdleHaul Pay(Player& player, int minutes, IdlePerk bonus, const PropList& gift = {},
             const PropList& cost = {}) {
  PropList rewards = Supplies(player, minutes, bonus) + EventTokens(player, minutes) + gift;
  rewards += Gear(player, minutes);
  // Has to come before SaveAllXmlG, because FindFugitives changes the list without saving it. Two
  // hours ask for 120 / 15 = 8 fugitives, but the room in the list may allow fewer.
  const int fugitives = FindFugitives(player, minutes / kMinutesPerFugitive);
  PropList granted = player.SaveAllXmlG(rewards, cost, GrantType::WithGear);
  player.XMLFun.UpateM3({Main3::HangUp});
  player.XMLFun.UpateM5({Main5::Chase});
  return {std::move(granted), fugitives};
}

}  // namespace

PropList IdleRates(const MainDataSave& data) {
  const int stage = data.AdvenCheckpoint;
  return {{kPlayerExperience, stage + 50}, {kGold, stage / 2 + 30}, {kBun, stage / 3 + 20}};
}

int IdlePercent(const Player& player) {
  const MainDataSave& data = player.data;
  if (player.clock.Now() >= data.HangUpEnd) return 100;
  // The lower limit of 1 prevents a division by zero when the window is shorter than a minute.
  return 100 * MinutesAccrued(player) / std::max(1, WholeMinutes(data.HangUpEnd - data.HangUpStart));
}

Outcome<IdleHaul> ClaimIdleRewards(Player& player) {
  MainDataSave& data = player.data;
  const DateTime now = player.clock.Now();
  if (now < data.HangUpStart + kShortestClaim) return Refusal{"进度小于5分钟, 无法领取"};
  if (data.EquipmentNum() >= MainDataSave::MaxEQ) return Refusal{"装备背包已满,请先熔炼多余装备"};
  // Must be read before the next two lines move the window, or the time accrued would be lost.
  const int minutes = MinutesAccrued(player);
  data.HangUpStart = now.WholeSecond();
  data.HangUpEnd = data.HangUpStart + Hours(data.HangUpOther[kWindowHours]);
  IdleHaul haul = Pay(player, minutes, kClaimBonus);
  player.DailyTaskS(DailyTask::ClaimIdleReward);
  return haul;
}

int IdleAccelerationsLeft(const MainDataSave& data) { return data.HangUpFree + data.HangUpNow; }

// The price rises by 50 with each paid acceleration of HangUpPurch: the first costs 50 and the
// third 150. Free ones don't raise it.
std::optional<Prop> IdleAccelerationPrice(const MainDataSave& data) {
  constexpr int kPriceStep = 50;
  if (data.HangUpFree > 0) return std::nullopt;
  return Prop{kCrystal, kPriceStep * (data.HangUpPurch + 1)};
}

Outcome<IdleHaul> AccelerateIdleRewards(Player& player) {
  MainDataSave& data = player.data;
  if (IdleAccelerationsLeft(data) <= 0) return Refusal{"本日加速已用完"};
  PropList cost;
  if (const auto price = IdleAccelerationPrice(data)) {
    if (!player.Has(*price)) return Refusal{"钻石不足"};
    // The cost is entered as a negative count and goes to Pay with the rewards, so both are
    // settled in one save.
    cost.Add(price->id, -price->count);
    --data.HangUpNow;
    ++data.HangUpPurch;
  } else {
    --data.HangUpFree;
  }
  IdleHaul haul = Pay(player, kAcceleratedMinutes, kAccelerationBonus, {{kFortuneScroll, 1}}, cost);
  player.DailyTaskS(DailyTask::AccelerateIdle);
  player.EDANeed1(EightDayTask::AccelerateIdle);
  player.SevenRankS(RankingScore::IdleAccelerations);
  return haul;
}

void ToggleIdleSmelting(Player& player) {
  player.data.HangUpIsEQ = player.data.HangUpIsEQ == 0 ? 1 : 0;
  player.XMLFun.UpateM3({Main3::HangUp});
}

}  // namespace veyloran::pve
