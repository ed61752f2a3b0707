#pragma once

#include "hub/panel.h"

namespace veyloran::economy {

/// The pop-up in which a hero is chosen for a fortune task and sent off.
class ImplementInterface : public Popup {
 public:
  /// `started` runs after each task that it starts.
  ImplementInterface(Site site, Action started);
  void ImplementShow(int task);

 private:
  void ClickRoleData(HeroId hero);
  void ChosenShow() const;
  void DetermineImplement();

  ScrollView& RoleParent = view.Get<ScrollView>("heroes");
  Action started_;
  int task_ = 0;
  std::vector<HeroId> candidates_;
  std::optional<HeroId> chosen_;
};

}  // namespace veyloran::economy
