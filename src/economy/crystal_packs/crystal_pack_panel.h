#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The window of the crystal packs, under the player's VIP progress.
class RechargeCrystalFunction : public GrantingPanel {
 public:
  explicit RechargeCrystalFunction(Site site);
  void StartState() override;

 private:
  void VipGradeShow() const;
  void RC2TimesShow(int pack) const;
  void ClickData(int pack);

  Node& RCInter = view.Get("packs");
};

}  // namespace veyloran::economy
