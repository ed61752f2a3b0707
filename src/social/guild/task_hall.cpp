/*
 * Lists the guild's daily tasks and makes each row's key lead somewhere: to the place where an
 * open task is done, or to the claim of a finished one. Draw rebuilds all rows from the record,
 * and Claim calls it again so that the claimed row changes.
 */
#include "social/guild/task_hall.h"

#include <fmt/format.h>

#include "social/guild/guild_rules.h"

namespace veyloran::social {
namespace {

// Ordered by task index, which also picks the count, target and reward. ClickTaskGoToData casts
// the same index to GuildTask, so this order has to agree with that enum too.
constexpr std::array<std::string_view, kGuildTasks> kTaskTexts{
    "完成1次联盟供奉", "在许愿轮池许愿1次", "刷新1次商店", "占领1次矿洞", "挑战1次联盟BOSS"};

KeyState KeyFor(GuildTaskState state) {
  if (state == GuildTaskState::Open) return KeyState::Marked;
  return ClaimState(true, state == GuildTaskState::Claimed);
}

}  // namespace

void GuildTaskHall::Draw() {
  Node& rows = view.Get("rows");
  rows.Clear();
  for (int task = 0; task < kGuildTasks; ++task) {
    const int count = data.UnionTask[task];
    const int target = LocalData::UnionTaskTarget[task];
    rows.AddItem<ClaimRow>()
        .Show(kTaskTexts[task], GuildTaskReward(task))
        .SetProgress(count, target, fmt::format("{} / {}", count, target))
        .key()
        .K5State(KeyFor(StateOfGuildTask(data, task)))
        .OnClick([this, task] { ClickTaskGoToData(task); });
  }
}

void GuildTaskHall::ClickTaskGoToData(int task) {
  if (StateOfGuildTask(data, task) == GuildTaskState::Open) return GoTo(static_cast<GuildTask>(task));
  // The claim runs from a callback, so ReceiveUnionTask judges the state again at that moment; a
  // task claimed in the meantime is refused.
  GenClass.AdInterShow2([this, task] { Claim(task); });
}

void GuildTaskHall::GoTo(GuildTask task) {
  if (task == GuildTask::Offering) return WalkTo(GuildPlace::Offerings);
  if (task == GuildTask::Wish) return WalkTo(GuildPlace::WishPool);
  if (task == GuildTask::BossFight) return WalkTo(GuildPlace::Boss);
  // The two tasks left are done in other windows. The guild's window goes back to its station
  // first, so it isn't left standing in this hall.
  WalkTo(GuildPlace::Station);
  GenClass.AllGain.JionWindow(task == GuildTask::ShopRefresh ? WindowCode::Shop : WindowCode::Mines);
}

void GuildTaskHall::Claim(int task) {
  const auto claimed = ReceiveUnionTask(GenClass, task);
  if (Refused(claimed)) return;
  GenClass.ReceivePropShow(*claimed);
  Draw();
}

}  // namespace veyloran::social
