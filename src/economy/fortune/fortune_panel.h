#pragma once

#include "economy/common/granting_panel.h"
#include "economy/fortune/fortune_assignment.h"
#include "hub/widgets/lazy_grid.h"

namespace veyloran::economy {

/// The fortune-task board.
class WelfareFunction : public GrantingPanel {
 public:
  explicit WelfareFunction(Site site);
  void StartState() override;
  void CloseState() override { assignment_.Close(); }

 private:
  /// The welfare grade, its odds, the counts and the redraw price.
  void WelfareInfor() const;
  /// Builds the rows in view anew, in their order.
  void SortShow();
  /// Draws the row at a place of the list.
  void TaskAdd(Node& row, int place);
  void LockState(const Node& row, int task) const;
  /// A row's state, key and timer.
  void ImplementState(const Node& row, int task) const;
  /// Moves the running timers on, once a second.
  void TaskTime();

  void SendWelfareAdd();
  void SendWelfareRefresh();
  void ClickTaskBarData(int task);
  void SendWelfareImplementG(int task);

  ScrollView& WelfareTaksBarParent = view.Get<ScrollView>("tasks");
  LazyGrid rows_;
  ImplementInterface assignment_{Part("assignment"), [this] { StartState(); }};
  /// The task at each place. Empty while a claimed row leaves the list, when no row answers a press.
  std::vector<int> order_;
  DateTime OldTime;  ///< When the timers were last drawn.
};

}  // namespace veyloran::economy
