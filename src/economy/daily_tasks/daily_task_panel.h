#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The daily task board.
class DailyTaskFuntion : public GrantingPanel {
 public:
  explicit DailyTaskFuntion(Site site);
  void StartState() override;
  void CloseState() override { TaskBarParent.ScrollToStart(); }

 private:
  void TaskState0();
  void TreasureShow() const;
  /// Claims a task that is done, and leads to where any other is done.
  void ClickGoToData(int task);
  void JumpInter(int task) const;
  void ClickTreasureData(int chest);
  /// Shows how a claim went.
  void Settle(const Outcome<PropList>& claimed);

  ScrollView& TaskBarParent = view.Get<ScrollView>("tasks");
  MilestoneStrip& RewardProgress = view.Get<MilestoneStrip>("strip");
};

}  // namespace veyloran::economy
