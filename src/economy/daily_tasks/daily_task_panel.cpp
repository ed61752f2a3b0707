/*
 * Draws the daily task list and the chest strip from the player's record, and turns presses into
 * claims or jumps. StartState rebuilds both parts. A press on a row reads the task's standing
 * again, then either claims it or opens its venue. A granted claim returns through Settle, which
 * redraws everything, because it changes both the order of the rows and the count that the chests
 * are measured by.
 */
#include "economy/daily_tasks/daily_task_panel.h"

#include <variant>

#include "economy/common/task_row.h"
#include "economy/daily_tasks/daily_task_rules.h"

namespace veyloran::economy {
namespace {

/// Where a task is done.
struct Venue {
  std::variant<WindowCode, OverlayCode> code;
  std::string_view icon;
};

// Indexed by task number, so the order must match the tables of labels, rewards and needed counts.
// A misplaced entry would send a row to another task's venue.
constexpr std::array<Venue, kDailyTaskCount> kVenues{{
    {OverlayCode::BuyGold, "items/0_1"},
    {WindowCode::Shop, "icons/shop"},
    {WindowCode::Equipment, "icons/armour"},
    {WindowCode::Heroes, "icons/hero"},
    {OverlayCode::Chat, "icons/advert"},
    {WindowCode::Summon, "icons/summon"},
    {WindowCode::IdleRewards, "icons/idle"},
    {WindowCode::IdleRewards, "icons/hourglass"},
    {WindowCode::Mountain, "icons/mountain"},
    {WindowCode::Chase, "icons/chase"},
    {WindowCode::Pagoda, "icons/tower"},
    {WindowCode::Trials, "icons/trial"},
    {WindowCode::Cavern, "icons/cavern"},
    {WindowCode::Castle, "icons/castle"},
    {WindowCode::Arena, "icons/arena"},
    {WindowCode::FortuneTasks, "icons/fortune"},
}};

}  // namespace

DailyTaskFuntion::DailyTaskFuntion(Site site) : GrantingPanel(site) {
  view.Bind("claim-all", Gated([this] { Settle(ReceiveDTReceive2(GenClass)); }));
  RewardProgress.OnPress([this](int chest) { ClickTreasureData(chest); });
}

void DailyTaskFuntion::StartState() {
  TaskState0();
  TreasureShow();
}

void DailyTaskFuntion::TaskState0() {
  // Each item is a task number and not a position in the list, so the captured number stays right
  // however the rows are sorted.
  TaskBarParent.Fill(DailyTaskOrder(data), [this](Node& entry, int task) {
    entry.SetName(std::to_string(task)).Get<Image>("venue").SetPicture(kVenues[task].icon);
    auto& row = entry.Get<ClaimRow>("row").Show(DailyTaskLabel(task), DailyTaskReward(task));
    ShowTaskProgress(row, data.DayTaskNum[task], LocalData::DailyTaskCount[task],
                     DailyTaskStanding(data, task));
    row.key().OnClick([this, task] { ClickGoToData(task); });
  });
}

void DailyTaskFuntion::TreasureShow() const {
  std::vector<MilestoneStrip::Milestone> chests;
  for (int chest = 0; chest < kDailyChestCount; ++chest) {
    const int need = LocalData::DailyTaskTrNum[chest];
    chests.push_back(
        {static_cast<double>(need), data.DTTreasureState[chest], TaskProgressText(data.DTComNum, need)});
  }
  RewardProgress.Show(data.DTComNum, chests);
  view.Write("done", data.DTComNum);
}

void DailyTaskFuntion::ClickGoToData(int task) {
  // A task already claimed also passes this test, and ReceiveDTReceive then refuses it.
  if (DailyTaskStanding(data, task) == TaskStanding::InProgress) return JumpInter(task);
  GenClass.AdInterShow2([this, task] { Settle(ReceiveDTReceive(GenClass, task)); });
}

void DailyTaskFuntion::JumpInter(int task) const {
  const auto& venue = kVenues[task].code;
  if (std::holds_alternative<OverlayCode>(venue)) GenClass.AllGain.CloseM0();
  std::visit([this](auto code) { Opens(code)(); }, venue);
}

void DailyTaskFuntion::ClickTreasureData(int chest) {
  // A chest out of reach only previews its prizes. One already taken passes here and is refused by
  // ReceiveTreasureR.
  if (!DailyChestReached(data, chest)) return GenClass.RewardIShow(DailyChestReward(chest));
  GenClass.AdInterShow2([this, chest] {
    if (!Received(ReceiveTreasureR(GenClass, chest))) return;
    GenClass.PlaySound("chest");
    // Taking a chest changes no task's standing, so the list needs no refill.
    TreasureShow();
  });
}

void DailyTaskFuntion::Settle(const Outcome<PropList>& claimed) {
  if (!Received(claimed)) return;
  StartState();
  view.Get("done").Play("common#bounce");
}

}  // namespace veyloran::economy
