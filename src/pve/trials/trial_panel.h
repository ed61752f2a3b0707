#pragma once

#include "battle/encounter.h"
#include "hub/panel.h"

namespace veyloran::pve {

/// The trials' window: a row of cards for the selected kind.
class ExperimentFunction : public Panel {
 public:
  explicit ExperimentFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  /// Draws the selected kind, with its next level in the middle.
  void ExperimentSwitch() const;
  void DrawCard(battle::mode::Trial trial) const;
  /// Shrinks the cards towards the edges.
  void ChallengaBarMoveState() const;
  void ClickCSData(int level);
  int PageNum() const { return SwitchKey.UseNum(); }

  KeyParent& SwitchKey = view.Get<KeyParent>("kinds");
  ScrollView& row_ = view.Get<ScrollView>("levels");
};

}  // namespace veyloran::pve
