/*
 * Draws the milestones, chests and advert state of task dispatch afresh from the record, and turns
 * clicks into claims or a jump to the task board. Redraw clears the cards and builds one for each
 * milestone through AddCard.
 */
#include "economy/task_dispatch/task_dispatch_panel.h"

#include "economy/task_dispatch/task_dispatch_rules.h"

namespace veyloran::economy {

void TaskDispatchFunction::Redraw() {
  const EventRewards milestones = DispatchMilestones(data);
  const EventRewards chests = DispatchChests(data);
  cards_.Clear();
  for (int index = 0; index < std::ssize(milestones); ++index) AddCard(index, milestones[index]);
  // The chests' progress is the number of milestones claimed, so the first chest supplies the
  // count. Both lists need at least one entry here.
  view.Write("claimed", fmt::format("{}/{}", chests.front().progress, milestones.size()));
  TreasureState(chests, SendTaskDisTreasure);
  ShowFeaturedHero(view, milestones.front().prizes);
  AdBState(DispatchDebt(data).AdNeedN(data));
}

void TaskDispatchFunction::AddCard(int index, const EventReward& milestone) {
  const Node& card = cards_.AddItem();
  card.Write("title", fmt::format("完成福缘任务{}次", milestone.need));
  // Progress is capped at the need, so 7 tasks towards a milestone of 5 read as 5 of 5.
  ShowNeedReached(card.Get<Label>("progress"), std::min(milestone.progress, milestone.need), milestone.need);
  ShowEventReward(card, milestone, [this, index] { Claimed(SendTaskDisReceive(GenClass, index)); });
  // An unreached milestone's key leads to the tasks instead of claiming.
  if (milestone.reached()) return;
  card.Get<ClaimKey>("claim").K5State(KeyState::Marked);
  card.Bind("claim", [this] { ClickGoTo(); });
}

void TaskDispatchFunction::ClickGoTo() {
  GenClass.AllGain.JionWindow(WindowCode::FortuneTasks);
  GenClass.AllGain.CloseToge(OverlayCode::TaskDispatch);
}

}  // namespace veyloran::economy
