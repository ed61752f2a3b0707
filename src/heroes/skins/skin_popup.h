#pragma once

#include "hub/panel.h"

namespace veyloran::heroes {

/// The three skins of the hero shown, of which those owned can be chosen.
class SkinPopup : public Popup {
 public:
  /// `changed` is called once the hero wears another skin.
  SkinPopup(Site site, Action changed);
  void SkinInterfaceShow(HeroId hero);

 private:
  void ClickSkinData(int skin);
  void SkinDetermine();

  Node& bars_ = view.Get("bars");
  Action changed_;
  HeroLook selected_;
};

}  // namespace veyloran::heroes
