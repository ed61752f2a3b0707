/*
 * Fills the ranking window from the player's own record: the countdown, the day's points, the
 * podium and the goals. Opening draws each part once, and a successful claim rebuilds just the
 * goals. Whether the ranking runs decides if the day's title, points and goal progress are shown.
 */
#include "economy/seven_ranking/seven_ranking_panel.h"

#include "economy/activities/event_screens.h"
#include "economy/seven_ranking/seven_ranking_rules.h"
#include "hub/rules/counters.h"

namespace veyloran::economy {
namespace {

constexpr std::array<std::string_view, 7> AllRankName{"强化石积分",   "金条积分", "精炼石积分",  "召唤积分",
                                                      "每日任务积分", "挂机积分", "广告观看积分"};
constexpr std::array<std::string_view, 5> kGoalNames{"一等目标", "二等目标", "三等目标", "四等目标",
                                                     "五等目标"};

}  // namespace

void SevenRankingFuntion::StartState() {
  view.Get<Countdown>("time-left").Run(data.SREndTime);
  RankNameShow();
  NO1Show();
  IntegralState();
}

void SevenRankingFuntion::RankNameShow() const {
  // SRDays serves as an index just while the ranking runs; otherwise both texts are left blank.
  const bool runs = counters::RankingRuns(data);
  view.Write("category/title", runs ? AllRankName[data.SRDays] : "");
  view.Write("points", runs ? std::to_string(data.SROwnN[data.SRDays]) : "");
  for (int day = 0; Node * medallion : view.Get("days").children()) {
    const bool today = day++ == data.SRDays;
    medallion->SetScale(today ? 1.15F : 1).Get("today").SetActive(today);
  }
}

void SevenRankingFuntion::NO1Show() const {
  // The podium reads the player's own name and portrait, with no comparison against other players.
  view.Write("first-name/label", data.OwnName);
  view.Get<Model>("first").RolePShow(data.HeadPor, data.Hero(data.HeadPor));
}

void SevenRankingFuntion::IntegralState() {
  Node& rows = view.Get("goals");
  rows.Clear();
  for (int index = 0; const EventReward& goal : RankingGoals(data)) {
    auto& row = rows.AddItem<ClaimRow>();
    // The row's index is copied into the callback because it is also the goal number that
    // ReceiveSevenRank expects. The displayed progress stops at the need.
    ShowEventRow(row, kGoalNames[index], goal, std::min(goal.progress, goal.need), [this, index] {
      if (Received(ReceiveSevenRank(GenClass, index))) IntegralState();
    });
    // Between windows the goals carry a placeholder need of 1, which would mean nothing to the
    // player, so the progress is hidden.
    row.Get("progress").SetActive(counters::RankingRuns(data));
    ++index;
  }
}

}  // namespace veyloran::economy
