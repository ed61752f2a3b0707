/*
 * Works out the mine's state from saved times instead of running a timer. Occupying writes a start
 * and an end, with the end fixed in advance by the budget and the closing hour; comparing the
 * clock with that end then tells whether the occupation runs or is over. Settling takes the time
 * spent off the budget, pays for it by the minute and clears both times, which makes the mine
 * vacant again.
 */
#include "social/mines/mine_rules.h"

#include <algorithm>

namespace veyloran::social {
namespace {

constexpr Hours kOpening{10};
constexpr Hours kFirstWithdrawal{11};
constexpr Hours kClosing{22};
constexpr int kCrystalPerMinute = 5;
constexpr int kGoldPerMinute = 2500;

int BegunMinutes(Seconds span) { return static_cast<int>(std::chrono::ceil<Minutes>(span).count()); }
}  // namespace

MineState MineStateAt(const MainDataSave& data, DateTime now) {
  if (!data.MineralOwnTime) return MineState::Vacant;
  return now < *data.MineralOwnTime ? MineState::Occupied : MineState::Ended;
}

bool IsMineOpen(DateTime now) { return now.TimeOfDay() >= kOpening && now.TimeOfDay() < kClosing; }

bool MayWithdrawFromMine(DateTime now) { return now.TimeOfDay() >= kFirstWithdrawal; }

int StrengthHandle(const MainDataSave& data, DateTime now) {
  const MineState state = MineStateAt(data, now);
  if (state == MineState::Vacant) return BegunMinutes(data.MineralTime);
  if (state == MineState::Ended) return 0;
  // The stored budget is not touched during an occupation, so its odd seconds still tell how it
  // began. They add a minute to the display, and the cap holds it in range: 119:30 left gives 120
  // + 1, shown as 120.
  const bool oddSeconds = data.MineralTime % Minutes(1) > Seconds(0);
  return std::min(BegunMinutes(WholeSeconds(*data.MineralOwnTime - now)) + (oddSeconds ? 1 : 0),
                  kMineDailyStrength);
}

PropList MineYield(int minutes) {
  return {{props::kCrystal, kCrystalPerMinute * minutes}, {props::kGold, kGoldPerMinute * minutes}};
}

Outcome<> SendMineralOccu(Player& player) {
  MainDataSave& data = player.data;
  const DateTime now = player.clock.Now().WholeSecond();  // the occupation is stored to the second
  if (data.MineralOwnTime) return Refusal{};
  if (data.MineralChall <= 0) return Refusal{"挑战次数不足"};
  if (data.MineralTime <= Seconds(0)) return Refusal{"今日体力已达到上限"};
  if (!IsMineOpen(now)) return Refusal{kMineClosedTip};
  --data.MineralChall;
  data.MineralSTime = now;
  // With an hour of budget at 21:30 the end is 22:00, not 22:30; the other half hour stays in the
  // budget.
  data.MineralOwnTime = std::min(now + data.MineralTime, now.Date() + kClosing);
  player.UnionTaskS(GuildTask::OccupyMine);
  player.XMLFun.UpateM3({Main3::Mineral});
  return {};
}

Outcome<PropList> ReceiveMineralWith(Player& player) {
  MainDataSave& data = player.data;
  if (!data.MineralOwnTime) return Refusal{};
  const DateTime end = *data.MineralOwnTime;
  const DateTime left = std::min(player.clock.Now(), end);
  // Without a saved start, the whole budget before the end counts as spent. The floor of zero
  // covers a clock that reads earlier than the start.
  const Milliseconds spent =
      std::max(left - data.MineralSTime.value_or(end - data.MineralTime), Milliseconds(0));
  data.MineralTime = std::max(WholeSeconds(data.MineralTime - spent), Seconds(0));  // the whole seconds left
  data.MineralSTime.reset();
  data.MineralOwnTime.reset();
  // An occupation that reached its end is paid for the minute begun, one left early only for whole
  // minutes: 90 seconds pay 2 minutes or 1.
  PropList granted =
      player.SaveAllXmlG(MineYield(left == end ? BegunMinutes(WholeSeconds(spent)) : WholeMinutes(spent)));
  player.XMLFun.UpateM3({Main3::Mineral});
  return granted;
}

}  // namespace veyloran::social
