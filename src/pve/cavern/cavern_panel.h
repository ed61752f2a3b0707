#pragma once

#include "battle/encounter.h"
#include "pve/common/challenge_popup.h"

namespace veyloran::pve {

/// The abyss cavern's window: the groups, and the six caves of the selected one.
class CavernFunction : public Panel {
 public:
  explicit CavernFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  void NameTextShow() const;
  /// Draws the caves of the selected group.
  void NeedChange() const;
  void ChallengaInterfaceDataReceive(battle::mode::Cave cave);
  void ClickChall(battle::mode::Cave cave);
  void SweepInterShow(battle::mode::Cave cave) const;
  int PageNum() const { return SwitchKey.UseNum(); }

  KeyParent& SwitchKey = view.Get<KeyParent>("groups");
  Node& Page = view.Get("caves");
  ChallengePopup ChallengaInterface{Part("cave-window")};
};

}  // namespace veyloran::pve
