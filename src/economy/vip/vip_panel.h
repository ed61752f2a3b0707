#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// Fills a bar with the player's VIP experience.
void ShowVipExperience(Bar& bar, const MainDataSave& data);

/// The VIP window: the player's level, and the privileges and packs of the level whose tab is selected.
class VipInterfaceFunction : public GrantingPanel {
 public:
  explicit VipInterfaceFunction(Site site);
  void StartState() override;

 private:
  void VipGradeShow() const;
  void RedDotTips0() const;
  void SwitchShow(int level);
  void VipPrivilegedContent() const;
  void AllPropShow() const;
  void VipReceiveKeyShow() const;

  KeyParent& Switch = view.Get<KeyParent>("levels");
  ClaimKey& ChargeKey = view.Get<ClaimKey>("buy-pack");
  ClaimKey& FreeKey = view.Get<ClaimKey>("claim-pack");
  int ReceiveNum = 0;  ///< The level shown.
};

}  // namespace veyloran::economy
