/*
 * Shows the fortune tasks as a scrolling list and turns presses into calls on the fortune rules.
 * `order_` maps a place in the list to a task's number, and the row names and key handlers carry
 * that number. A claim shifts the numbers and other steps change a task's stage, so `SortShow`
 * rebuilds the order after them. In between, `TaskTime` redraws the rows each second without
 * sorting, so a task that runs out keeps its place until the next sort.
 */
#include "economy/fortune/fortune_panel.h"

#include <algorithm>

#include "economy/fortune/fortune_rules.h"
#include "hub/rules/countdown.h"

namespace veyloran::economy {
namespace {

constexpr std::array<std::string_view, kFortuneTaskGrades> WelTaskName{"一阶福缘", "二阶福缘", "三阶福缘",
                                                                       "四阶福缘"};
/// The scroll count is shown out of this many, although the bag holds any number.
constexpr int kShownScrollLimit = 10;
constexpr double kLeavingSeconds = 0.2;
// Shared by the grid and by the centring in `SendWelfareAdd`, which must agree.
constexpr float kRowPitch = 110;

struct StageLook {
  std::string_view state;
  std::string_view caption;
  KeyState key;
};

// The entries follow the order of `FortuneStage`, which indexes them.
constexpr EnumArray<FortuneStage, StageLook, 3> kStageLooks{{{
    {"执行完成", "完成", KeyState::Ready},
    {"可执行", "执行", KeyState::Marked},
    {"执行中......", "加速", KeyState::Marked},
}}};

// An idle task shows a full bar and its whole duration, 02:00:00 at grade 1; a finished one shows
// a full bar and 00:00:00.
void DrawTimer(Bar& timer, const FortuneTask& task, DateTime now) {
  const FortuneStage stage = FortuneStageOf(task, now);
  if (stage != FortuneStage::Running) {
    const int hours =
        stage == FortuneStage::Idle ? std::chrono::floor<Hours>(FortuneDuration(task)).count() : 0;
    timer.SetProgress(1, 1).SetText(fmt::format("{:02}:00:00", hours));
    return;
  }
  const DateTime end = task.end.value_or(now);
  // Cut to whole minutes, so the bar moves once a minute: with 90 minutes and 30 seconds left of
  // two hours it stands at 5400 of 7200.
  const Seconds left = std::chrono::floor<Minutes>(end - now);
  timer.SetProgress(left.count(), FortuneDuration(task).count()).SetText(ActivityTime(now, end));
}

}  // namespace

// `rows_` is built from `WelfareTaksBarParent`, which must stay declared before it. The odds lines
// are added once, in grade order, because `WelfareInfor` finds them by that index.
WelfareFunction::WelfareFunction(Site site)
    : GrantingPanel(site),
      rows_(WelfareTaksBarParent, 1, {0, kRowPitch}, [this](Node& row, int place) { TaskAdd(row, place); }) {
  Node& odds = view.Get("odds");
  for (int grade = 0; grade < kFortuneTaskGrades; ++grade)
    ColorChange2(odds.AddItem().Get<Label>("name").SetText(WelTaskName[grade]), grade);
  view.Bind("publish", [this] { SendWelfareAdd(); });
  view.Bind("redraw", [this] { SendWelfareRefresh(); });
  view.OnFrame([this](float) { TaskTime(); });
}

void WelfareFunction::StartState() {
  WelfareInfor();
  SortShow();
}

void WelfareFunction::WelfareInfor() const {
  const auto need = WelfareNeed(data);
  view.Write("welfare-grade", data.WelfareGrade + 1);
  // At the top welfare grade there is no next need, so the bar's limit is 0 and the text is the
  // bare count.
  view.Get<Bar>("claims")
      .SetProgress(data.WelfareComplete, need.value_or(0))
      .SetText(need ? fmt::format("{}/{}", data.WelfareComplete, *need)
                    : std::to_string(data.WelfareComplete));
  const auto odds = ShownFortuneOdds(data);
  for (int grade = 0; grade < kFortuneTaskGrades; ++grade)
    view.Get("odds").Child(grade).Write("percent", fmt::format("{}%", odds[grade]));
  view.Write("task-count", fmt::format("{}/{}", data.WelfareContent.size(), kMostFortuneTasks));
  view.Get<CostLabel>("scrolls").Show(
      props::kFortuneScroll, fmt::format("{}/{}", data.Count(props::kFortuneScroll), kShownScrollLimit));
  view.Write("redraw-price", fmt::format("{} :", FortuneRedrawPrice(data)));
}

void WelfareFunction::SortShow() {
  order_ = FortuneOrder(GenClass);
  // Passing the current scroll position keeps the list where the player left it.
  rows_.Show(std::ssize(order_), WelfareTaksBarParent.scrolled().y);
  view.Get("no-tasks").SetActive(order_.empty());
}

void WelfareFunction::TaskAdd(Node& row, int place) {
  row.SetActive(!order_.empty());
  if (order_.empty()) return;
  const int task = order_[place];
  const FortuneTask& shown = data.WelfareContent[task];
  // `SendWelfareAdd` and `SendWelfareImplementG` find the row by this name.
  row.SetName(std::to_string(task));
  ColorChange2(row.Get<Label>("name").SetText(WelTaskName.at(shown.grade)), shown.grade);
  row.Get<PropIcon>("reward").Show(shown.reward);
  if (shown.hero) row.Get<Image>("hero").SetPicture(LocalData::Portrait({*shown.hero}));
  row.Bind("act", [this, task] { ClickTaskBarData(task); });
  row.Bind("lock", [this, &row, task] {
    // Just after a claim, the number held here may already belong to another task.
    if (order_.empty()) return;
    ReceiveWelfareLock(GenClass, task);
    LockState(row, task);
    // Locking or unlocking an idle task changes the redraw price.
    WelfareInfor();
  });
  LockState(row, task);
  ImplementState(row, task);
}

void WelfareFunction::LockState(const Node& row, int task) const {
  row.Get("lock").ShowOnly(data.WelfareContent[task].locked ? 1 : 0);
}

void WelfareFunction::ImplementState(const Node& row, int task) const {
  const FortuneTask& shown = data.WelfareContent[task];
  const DateTime now = GenClass.clock.Now();
  const FortuneStage stage = FortuneStageOf(shown, now);
  const StageLook& look = kStageLooks[stage];
  row.Write("state", look.state);
  row.Get<ClaimKey>("act").K5State(look.key, look.caption);
  row.Get("speed-up-price").SetActive(stage == FortuneStage::Running);
  DrawTimer(row.Get<Bar>("timer"), shown, now);
}

void WelfareFunction::TaskTime() {
  const DateTime second = GenClass.clock.Now().WholeSecond();  // the timers change once a second
  if (second == OldTime) return;
  OldTime = second;
  if (!order_.empty()) rows_.Redraw();
}

void WelfareFunction::SendWelfareAdd() {
  if (Refused(ReceiveWelfareAdd(GenClass))) return;
  StartState();
  // A new task is appended, so it has the highest number, but sorting can place it above running
  // ones. The list then scrolls to centre it: at place 3 its middle lies at 3.5 * 110 = 385, less
  // half the view's height.
  const int published = std::ssize(order_) - 1;
  const auto place = std::ranges::find(order_, published) - order_.begin();
  rows_.Show(std::ssize(order_), (place + 0.5F) * kRowPitch - WelfareTaksBarParent.size().y / 2);
  WelfareTaksBarParent.Get(std::to_string(published)).Play("common#pop");
  view.Get("tree").Play("economy/fortune#sway");
  GenClass.PlaySound("magic");
}

void WelfareFunction::SendWelfareRefresh() {
  if (Refused(ReceiveWelfareRefresh(GenClass))) return;
  StartState();
  view.Get("tree").Play("economy/fortune#sway");
  GenClass.PlaySound("wind");
}

void WelfareFunction::ClickTaskBarData(int task) {
  if (order_.empty()) return;
  switch (FortuneStageOf(data.WelfareContent.at(task), GenClass.clock.Now())) {
    case FortuneStage::Idle:
      return assignment_.ImplementShow(task);
    case FortuneStage::Running:
      // The stage decides a row's place, so a speed-up needs a new sort.
      if (!Refused(SpeedUpFortuneTask(GenClass, task))) SortShow();
      return;
    case FortuneStage::Finished:
      return GenClass.AdInterShow2([this, task] { SendWelfareImplementG(task); });
  }
}

void WelfareFunction::SendWelfareImplementG(int task) {
  if (!Received(ClaimFortuneTask(GenClass, task))) return;
  // The row must be found by its old name before the list is rebuilt. Claiming task 2 has already
  // turned task 3 into task 2, so clearing the order makes presses and timer redraws do nothing
  // until `SortShow` runs after the animation.
  WelfareTaksBarParent.Get(std::to_string(task)).Play("economy/fortune#leave");
  order_.clear();
  WelfareInfor();
  view.After(kLeavingSeconds, [this] { SortShow(); });
}

}  // namespace veyloran::economy
