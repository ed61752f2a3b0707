#pragma once

#include "hub/panel.h"

namespace veyloran::pve {

/// A pop-up that a press on its shade closes too.
class DismissablePopup : public Popup {
 public:
  explicit DismissablePopup(Site site) : Popup(site) {
    view.Bind("shade", [this] { Close(); });
  }
};

/// The layout "pve/challenge": what a peak or a cave asks and pays, over the key that goes in.
class ChallengePopup : public DismissablePopup {
 public:
  using DismissablePopup::DismissablePopup;

  void Show(std::string_view title, int recommendedPower, const PropList& rewards) {
    view.Write("title", title);
    view.Write("power", recommendedPower);
    view.Get<PropIcons>("rewards").Show(rewards);
    Open();
  }
  ClaimKey& key() const { return view.Get<ClaimKey>("challenge"); }
};

}  // namespace veyloran::pve
