/*
 * Draws fortune tasks and takes them from idle through running to claimed, all within
 * `WelfareContent`. A step that can be refused makes its checks before it changes anything, then
 * updates the save and calls `XmlUpdate0`. No timer moves a task on: its stage is worked out from
 * the stored state and the current time whenever it is asked for. Claims raise the welfare grade,
 * which in turn picks the odds for later draws.
 */
#include "economy/fortune/fortune_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "hub/rules/milestones.h"

namespace veyloran::economy {
namespace {

using ByTaskGrade = std::array<int, kFortuneTaskGrades>;

// Indexed by welfare grade: 50 claims lead from grade 0 to grade 1. Four steps make five grades,
// so the top one, 4, has no entry.
constexpr std::array WelfareNeedExArray{50, 200, 600, 1350};
constexpr int kWelfareGrades = WelfareNeedExArray.size() + 1;

/// By welfare grade: a draw below 100 gives the first task grade whose threshold lies above it.
constexpr std::array<ByTaskGrade, kWelfareGrades> Prob{
    {{75, 99, 100, 0}, {65, 97, 100, 0}, {55, 93, 99, 100}, {45, 85, 95, 100}, {30, 77, 92, 100}}};
/// The odds as they are stated, which at welfare grades 0 and 2 are not quite those of the draw.
constexpr std::array<ByTaskGrade, kWelfareGrades> ProbabilityInt{
    {{75, 25, 1, 0}, {65, 32, 3, 0}, {55, 35, 6, 1}, {45, 40, 10, 5}, {30, 47, 15, 8}}};
/// By task grade: a task's reward is one of these entries.
constexpr std::array<std::string_view, kFortuneTaskGrades> ProbReward{
    "0_1*10000%0_6*10000%1_0*20%1_1*10", "0_1*15000%0_6*15000%1_0*30%1_1*15%2_2*1",
    "0_0*30%0_1*20000%0_6*20000%1_0*40%1_1*20%1_2*1%2_2*2",
    "0_0*100%0_1*30000%0_6*30000%1_0*50%1_1*25%1_5*2%3_2_2*1"};

struct ConditionTerms {
  int CharacterData::*value;
  ByTaskGrade least;
  std::string_view text;
  const char* refusal;
};

// The entries follow the order of `FortuneTask::Condition`, since `WelfareAdd` draws an index and
// casts it to that type.
constexpr EnumArray<FortuneTask::Condition, ConditionTerms, 3> Condition{{{
    {&CharacterData::Grade, {20, 50, 80, 100}, "需要等级不小于", "等级不足"},
    {&CharacterData::Talent, {3, 6, 9, 12}, "天赋不小于", "天赋不足"},
    {&CharacterData::RoleStar, {3, 5, 7, 9}, "星星数不小于", "星星数不足"},
}}};

/// Draws a task's grade.
int WelfareAdd2(Player& player) {
  // At welfare grade 3 a draw of 90 passes 45 and 85 but not 95, which gives task grade 2. The
  // loop ends at the last grade without reading its threshold, so the 0 in some rows has no
  // effect.
  const ByTaskGrade& thresholds = Prob.at(player.data.WelfareGrade);
  const int draw = player.RandN.Next(100);
  int grade = 0;
  while (grade + 1 < kFortuneTaskGrades && draw >= thresholds[grade]) ++grade;
  return grade;
}

/// Draws a task.
FortuneTask WelfareAdd(Player& player, bool locked) {
  FortuneTask task{.grade = WelfareAdd2(player), .locked = locked};
  // The reward list depends on the grade, so the grade has to be drawn first.
  const PropList rewards = PropList::Of(ProbReward[task.grade]);
  task.reward = rewards[player.RandN.Next(static_cast<int>(rewards.size()))];
  task.condition = static_cast<FortuneTask::Condition>(player.RandN.Next(static_cast<int>(Condition.size())));
  return task;
}

bool IsRedrawn(const FortuneTask& task) { return task.state == FortuneTask::State::Idle && !task.locked; }

// Tests the range before indexing, so callers may pass a number that no longer exists.
bool IsAt(const Player& player, int task, FortuneStage stage) {
  const auto& tasks = player.data.WelfareContent;
  return task >= 0 && task < std::ssize(tasks) && FortuneStageOf(tasks[task], player.clock.Now()) == stage;
}

void XmlUpdate0(Player& player) { player.XMLFun.UpateM4({Main4::Welfare}); }

}  // namespace

FortuneStage FortuneStageOf(const FortuneTask& task, DateTime now) {
  if (task.state == FortuneTask::State::Idle) return FortuneStage::Idle;
  return IsFinished(task, now) ? FortuneStage::Finished : FortuneStage::Running;
}

std::vector<int> FortuneOrder(const Player& player) {
  const auto& tasks = player.data.WelfareContent;
  const DateTime now = player.clock.Now();
  std::vector<int> order(tasks.size());
  std::iota(order.begin(), order.end(), 0);
  // Stages compare in their declared order, and the stable sort keeps publishing order within a
  // stage: tasks that are running, idle, finished and idle come out as 2, 1, 3, 0.
  std::ranges::stable_sort(order, {}, [&](int task) { return FortuneStageOf(tasks[task], now); });
  return order;
}

std::optional<int> WelfareNeed(const MainDataSave& data) {
  if (data.WelfareGrade >= std::ssize(WelfareNeedExArray)) return std::nullopt;
  return WelfareNeedExArray.at(data.WelfareGrade);
}

ByTaskGrade ShownFortuneOdds(const MainDataSave& data) { return ProbabilityInt.at(data.WelfareGrade); }

Outcome<> ReceiveWelfareAdd(Player& player) {
  const PropList scroll{{props::kFortuneScroll, 1}};
  if (std::ssize(player.data.WelfareContent) >= kMostFortuneTasks) return Refusal{"福缘任务到达最大数量"};
  if (!player.Has(scroll)) return Refusal{"福缘卷轴不足"};
  player.Spend(scroll);
  player.data.WelfareContent.push_back(WelfareAdd(player, true));
  XmlUpdate0(player);
  return {};
}

void ReceiveWelfareLock(Player& player, int task) {
  bool& locked = player.data.WelfareContent.at(task).locked;
  locked = !locked;
  XmlUpdate0(player);
}

int FortuneRedrawPrice(const MainDataSave& data) {
  // Three idle, unlocked tasks cost 30; locked, running and finished ones add nothing.
  return RefreshCry * static_cast<int>(std::ranges::count_if(data.WelfareContent, IsRedrawn));
}

Outcome<> ReceiveWelfareRefresh(Player& player) {
  const Prop price{props::kCrystal, FortuneRedrawPrice(player.data)};
  // A price of 0 means that no task qualifies, so it is refused before the player's crystal is
  // looked at.
  if (price.count == 0) return Refusal{"没有可刷新任务"};
  if (!player.Has(price)) return Refusal{"钻石不足"};
  for (FortuneTask& task : player.data.WelfareContent) {
    // Overwrites the task in place, so numbers stay valid while grade, reward and condition may
    // all change.
    if (IsRedrawn(task)) task = WelfareAdd(player, false);
  }
  player.Spend({price});
  XmlUpdate0(player);
  return {};
}

std::vector<HeroId> FreeFortuneHeroes(const MainDataSave& data) {
  std::vector<HeroId> heroes = data.OwnedHeroes();
  for (const FortuneTask& task : data.WelfareContent) {
    // A task keeps its hero until it is claimed, so a finished but unclaimed task still holds one
    // back.
    if (task.hero) std::erase(heroes, *task.hero);
  }
  return heroes;
}

std::string FortuneConditionText(const FortuneTask& task) {
  const ConditionTerms& terms = Condition[task.condition];
  return fmt::format("{}{}", terms.text, terms.least.at(task.grade));
}

Outcome<> MeetsFortuneCondition(const FortuneTask& task, const CharacterData& hero) {
  const ConditionTerms& terms = Condition[task.condition];
  // Equality is enough: a talent task of grade 2 accepts 9 and refuses 8.
  if (hero.*terms.value < terms.least.at(task.grade)) return Refusal{terms.refusal};
  return {};
}

Outcome<> StartFortuneTask(Player& player, int task, std::optional<HeroId> hero) {
  // No choice, a hero not owned and a hero already on a task all get the same refusal.
  if (!hero || std::ranges::count(FreeFortuneHeroes(player.data), *hero) == 0) return Refusal{"请选择人物"};
  if (!IsAt(player, task, FortuneStage::Idle)) return Refusal{};
  FortuneTask& started = player.data.WelfareContent[task];
  if (auto met = MeetsFortuneCondition(started, player.AllCT(*hero)); !met) return met;
  started.state = FortuneTask::State::Running;
  // A task of grade 2 ends three hours after the current whole second.
  started.end = player.clock.Now().WholeSecond() + FortuneDuration(started);
  started.hero = hero;
  XmlUpdate0(player);
  return {};
}

Outcome<> SpeedUpFortuneTask(Player& player, int task) {
  if (!IsAt(player, task, FortuneStage::Running)) return Refusal{};
  if (!player.Has(kFortuneSpeedUpPrice)) return Refusal{"水晶不足"};
  player.Spend({kFortuneSpeedUpPrice});
  FortuneTask& running = player.data.WelfareContent[task];
  running.state = FortuneTask::State::SpedUp;
  // The end moves to the current second; hero and reward stay with the task until the claim.
  running.end = player.clock.Now().WholeSecond();
  XmlUpdate0(player);
  return {};
}

Outcome<PropList> ClaimFortuneTask(Player& player, int task) {
  if (!IsAt(player, task, FortuneStage::Finished)) return Refusal{};
  MainDataSave& data = player.data;
  // Copied out because the erase below destroys the task.
  const Prop reward = data.WelfareContent[task].reward;
  data.WelfareContent.erase(data.WelfareContent.begin() + task);
  ++data.WelfareComplete;
  // The need is read before the grade rises, since it depends on the grade. The 50th claim at
  // grade 0 leads to grade 1 with a count of 0; at the top grade the count simply grows.
  if (const auto need = WelfareNeed(data); need && data.WelfareComplete >= *need) {
    ++data.WelfareGrade;
    data.WelfareComplete -= *need;
  }
  XmlUpdate0(player);
  player.DailyTaskS(DailyTask::FortuneTask);
  player.TaskDisAdd();
  return player.SaveAllXmlG({reward});
}

}  // namespace veyloran::economy
