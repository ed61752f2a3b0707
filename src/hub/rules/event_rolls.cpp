/*
 * Events that run in windows are described by the table `kRolls`, and `RollEvent` applies one row
 * of it at each daily reset. An ended window is moved and its run begun afresh, while an open one
 * has its day counted. The eight-day event can also be restarted by its control date, and the
 * ranking has its day number worked out last. The result tells the daily reset whether to signal
 * the panel.
 */
#include "hub/rules/event_rolls.h"

#include <algorithm>

#include "hub/rules/first_day.h"

namespace veyloran {
namespace {

/// The eight-day event as it waits for its next run. Its login rewards stay the same.
void RestMPA1_1_0(MainDataSave& data, Random&) {
  // 1 means not running. The event's day count turns it to 0 at a reset within the window, and
  // until then its tasks and dice do not advance.
  data.EDAIsOpen = 1;
  data.EDAP1LangDays = 0;
  Renew(data, &SavedRecord::EDAP1Receive, &SavedRecord::EDAP2Num, &SavedRecord::EDAP2Num2,
        &SavedRecord::EDAP3Receive, &SavedRecord::EDAP4BuyNum, &SavedRecord::EDAP5Complete,
        &SavedRecord::EDAP5Receive, &SavedRecord::EDAP6BuyNum, &SavedRecord::EDAP8Data);
  // The event's tokens are taken away, so none can be carried into the next run.
  for (const PropId token : LocalData::RewardProp2) data.AllPropN[token] = 0;
}

/// In the week after its control date, every reset starts the eight-day event afresh.
void RestartAfterControlDate(Player& player) {
  const DateTime today = player.clock.Today();
  const auto daysAhead = (player.data.EDControlT - today) / Days(1);
  // Both ends are included. For a control date at midnight on the 10th, the resets of the 10th (0)
  // to the 17th (-7) restart the event, and that of the 18th (-8) does not.
  if (daysAhead < -7 || daysAhead > 0) return;
  RestMPA1_1_0(player.data, player.RandN);
  player.data.SetWindow(TimedEvent::EightDay, {today, today + Days(8)});
}

struct WindowRoll {
  DailyFeature feature;
  TimedEvent event;
  int stepDays;
  /// Clears the progress and draws the next run's pool.
  void (*beginRun)(MainDataSave&, Random&);
  /// At a reset within the window; none for an event whose days are all alike.
  void (*countDay)(MainDataSave&) = nullptr;
};

// Rows are found by `feature`, so their order is free. `RollEvent` takes the first match, so a
// feature may have only one row.
constexpr WindowRoll kRolls[] = {
    {DailyFeature::Roulette, TimedEvent::Roulette, 7,
     [](MainDataSave& data, Random& random) {
       data.RouletteAllTime = data.RouletteNowTime = 0;
       Renew(data, &SavedRecord::RouletteReceive0, &SavedRecord::RouletteReceive1, &SavedRecord::RouletAR);
       data.AllPropX0_3(random);
     },
     [](MainDataSave& data) {
       // One spin a day is granted and available. Both must rise together, since their difference
       // is read as the number of spins made.
       ++data.RouletteAllTime;
       ++data.RouletteNowTime;
     }},
    {DailyFeature::HalfMonthGift, TimedEvent::HalfMonthGift, 7,
     [](MainDataSave& data, Random&) {
       Renew(data, &SavedRecord::HMGLandDays, &SavedRecord::HMGDaysReceive, &SavedRecord::HMGAdditional,
             &SavedRecord::HMGAd);
       data.AllPropX0_2(false);
     },
     [](MainDataSave& data) { ++data.HMGLandDays; }},
    {DailyFeature::TaskDispatch, TimedEvent::TaskDispatch, 7,
     [](MainDataSave& data, Random&) {
       Renew(data, &SavedRecord::TaskDisNum, &SavedRecord::TaskDisReceive, &SavedRecord::TaskDisAdditional,
             &SavedRecord::TaskDAd);
       data.AllPropX0_4(false);
     }},
    {DailyFeature::SlotMachine, TimedEvent::SlotMachine, 7,
     [](MainDataSave& data, Random&) { data.AllPropX0_1(); }},
    {DailyFeature::LuckyDraw, TimedEvent::LuckyDraw, 7,
     [](MainDataSave& data, Random&) {
       Renew(data, &SavedRecord::LuckyDAR, &SavedRecord::LuckyDReward);
       data.AllPropX0_0(false);
     }},
    {DailyFeature::EightDay, TimedEvent::EightDay, 15, RestMPA1_1_0,
     [](MainDataSave& data) {
       data.EDAIsOpen = 0;
       ++data.EDAP1LangDays;
       // The tasks start again each day, while the login days add up over the run.
       Renew(data, &SavedRecord::EDAP5Complete, &SavedRecord::EDAP5Receive);
     }},
    {DailyFeature::SevenRanking, TimedEvent::SevenRanking, 15,
     [](MainDataSave& data, Random& random) {
       // The scores are cleared only when a new run begins; the daily step below clears just the
       // claims.
       Renew(data, &SavedRecord::SROwnN, &SavedRecord::SRReward);
       data.AllPropX0_6(random);
     },
     [](MainDataSave& data) { Renew(data, &SavedRecord::SRReward); }},
};

}  // namespace

bool RollEvent(Player& player, DailyFeature event) {
  const auto roll = std::ranges::find(kRolls, event, &WindowRoll::feature);
  if (roll == std::end(kRolls)) return false;
  MainDataSave& data = player.data;
  const DateTime now = player.clock.Now();
  // Taken before anything below can move the window. Whether it has ended or is open is thus
  // judged by the window as the reset found it, and a window moved here is not counted as open in
  // the same reset.
  const EventWindow window = data.Window(roll->event);
  const bool ended = window.HasEnded(now);

  if (event == DailyFeature::EightDay) RestartAfterControlDate(player);
  if (ended) {
    data.SetWindow(roll->event, window.MovedByDays(roll->stepDays));
    roll->beginRun(data, player.RandN);
  }
  if (roll->countDay && window.IsOpen(now)) roll->countDay(data);
  // Reads the window from the record again, because it may just have been moved. `RankingRuns` and
  // the indexing by day depend on this number, so it is set at every reset, open or not.
  if (event == DailyFeature::SevenRanking) data.SRDays = data.Window(roll->event).DayNumber(now);

  // An event without days has one redraw for both.
  if (!roll->countDay) return ended;
  // A new run gets its own signal. The true below makes the daily reset send its usual one as
  // well, even if the window has not begun.
  if (ended) player.eventRolled(event);
  return true;
}

}  // namespace veyloran
