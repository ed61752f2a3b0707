/*
 * Works out the standing of each daily task and pays out tasks and chests. The single and the
 * collective claim both admit only claimable tasks and meet in Claim, which marks them, raises the
 * count of claimed tasks and grants one summed reward. Chests are measured against that count, so
 * a finished task brings a chest nearer only once it has been claimed.
 */
#include "economy/daily_tasks/daily_task_rules.h"

#include <algorithm>
#include <numeric>

namespace veyloran::economy {
namespace {

// The reward is kept as text and parsed by PropList::Of at each request.
struct TaskTerms {
  std::string_view label;
  std::string_view reward;
};

constexpr std::array<TaskTerms, kDailyTaskCount> kTasks{{
    {"购买金币1次", "4_2*600%0_1*5000%0_6*3000"},
    {"消耗100水晶", "4_2*1200%0_1*8000%0_6*7000"},
    {"强化任意装备1次", "4_2*600%1_1*50%0_6*3000"},
    {"提升英雄等级1次", "4_2*600%0_1*5000%0_6*3000"},
    {"广告观看1次", "4_2*600%0_1*5000%0_6*3000"},
    {"史诗召唤1次", "4_2*1200%0_3*100%0_6*7000"},
    {"领取挂机奖励1次", "4_2*900%0_1*6500%0_6*5000"},
    {"加速挂机2次", "4_2*1200%0_1*8000%0_6*7000"},
    {"通天峰挑战1次", "4_2*900%0_2*500%0_6*5000"},
    {"追捕首领Boss5次", "4_2*600%0_1*5000%0_6*3000"},
    {"挑战英魂楼5次", "4_2*900%0_1*6500%0_6*5000"},
    {"试炼场试炼3次", "4_2*900%2_2_1*5%0_6*5000"},
    {"深渊洞窟挑战10次", "4_2*1200%0_1*8000%0_6*7000"},
    {"血幻城堡探险10次", "4_2*1200%0_1*8000%0_6*7000"},
    {"竞技场3次", "4_2*600%2_2_1*5%0_6*3000"},
    {"福利任务完成1次", "4_2*900%0_5*200%0_6*5000"},
}};

constexpr std::array<std::string_view, kDailyChestCount> kChests{
    "0_6*50000%1_3*6%0_1*10000%4_1*10", "1_4*20%1_3*6%0_1*15000%4_1*15", "0_0*200%1_3*8%0_1*20000%4_1*25"};

// Checks nothing itself: the callers must pass tasks that are claimable, each listed once. A
// repeated number would be paid and counted twice.
PropList Claim(Player& player, const std::vector<int>& tasks) {
  const int count = std::ssize(tasks);
  PropList rewards;
  for (const int task : tasks) {
    player.data.DayTaskState[task] = true;
    rewards += DailyTaskReward(task);
  }
  // Grows by the number of tasks and not by one per call: claiming three together adds 3 here, and
  // the same 3 to the achievement, event and ranking below.
  player.data.DTComNum += count;
  player.XMLFun.UpateM4({Main4::DayTask});
  PropList granted = player.SaveAllXmlG(rewards);
  player.AchieveTask(Achievement::DailyTasks, count);
  player.EDANeed1_0(EightDayTask::DailyTasks, count);
  player.SevenRankS1(RankingScore::DailyTasks, count);
  player.XMLFun.UpateM7({Main7::SevenRanking, Main7::EightDay});
  return granted;
}

}  // namespace

TaskStanding DailyTaskStanding(const MainDataSave& data, int task) {
  // Must come first. Claiming leaves the counter as it is, so without this test a paid task would
  // read as claimable again.
  if (data.DayTaskState.at(task)) return TaskStanding::Claimed;
  return data.DayTaskNum[task] >= LocalData::DailyTaskCount[task] ? TaskStanding::Claimable
                                                                  : TaskStanding::InProgress;
}

std::string_view DailyTaskLabel(int task) { return kTasks.at(task).label; }
PropList DailyTaskReward(int task) { return PropList::Of(kTasks.at(task).reward); }
PropList DailyChestReward(int chest) { return PropList::Of(kChests.at(chest)); }

bool DailyChestReached(const MainDataSave& data, int chest) {
  // Reaching the number exactly is enough: a chest that needs 4 opens at the fourth claimed task.
  return data.DTComNum >= LocalData::DailyTaskTrNum.at(chest);
}

std::vector<int> DailyTaskOrder(const MainDataSave& data) {
  std::vector<int> tasks(kDailyTaskCount);
  std::iota(tasks.begin(), tasks.end(), 0);
  // The standings sort in the order of their enumerators. A stable sort keeps the ascending
  // numbers within each group, which a plain sort would not promise.
  std::ranges::stable_sort(tasks, {}, [&](int task) { return DailyTaskStanding(data, task); });
  return tasks;
}

Outcome<PropList> ReceiveDTReceive(Player& player, int task) {
  if (DailyTaskStanding(player.data, task) != TaskStanding::Claimable) return Refusal{};
  return Claim(player, {task});
}

Outcome<PropList> ReceiveDTReceive2(Player& player) {
  std::vector<int> tasks = DailyTaskOrder(player.data);
  std::erase_if(tasks,
                [&](int task) { return DailyTaskStanding(player.data, task) != TaskStanding::Claimable; });
  if (tasks.empty()) return Refusal{"没有完成任务"};
  return Claim(player, tasks);
}

Outcome<PropList> ReceiveTreasureR(Player& player, int chest) {
  if (!DailyChestReached(player.data, chest) || player.data.DTTreasureState[chest]) return Refusal{};
  // Marked before the prize is granted, so a further call for the same chest is refused above.
  player.data.DTTreasureState[chest] = true;
  player.XMLFun.UpateM4({Main4::DayTask});
  return player.SaveAllXmlG(DailyChestReward(chest));
}

}  // namespace veyloran::economy
