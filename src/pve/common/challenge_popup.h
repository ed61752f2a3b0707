#pragma once

#include "hub/light_popup.h"

namespace veyloran::pve {

/// The layout "pve/challenge": what a peak or a cave asks and pays, over the key that goes in.
class ChallengePopup : public LightPopup {
 public:
  using LightPopup::LightPopup;

  void Show(std::string_view title, int recommendedPower, const PropList& rewards) {
    view.Write("title", title);
    view.Write("power", recommendedPower);
    view.Get<PropIcons>("rewards").Show(rewards);
    Open();
  }
  ClaimKey& key() const { return view.Get<ClaimKey>("challenge"); }
};

}  // namespace veyloran::pve
