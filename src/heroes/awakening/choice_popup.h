#pragma once

#include "hub/panel.h"

namespace veyloran::heroes {

/// The three choices of an awakening stage that has been won.
class AwakeningChoicePopup : public Popup {
 public:
  /// `bought` is called once a choice is paid for.
  AwakeningChoicePopup(Site site, Action bought);
  void AttributeInterShow(HeroId hero);

 private:
  void DetermineAttri();
  void Buy(int choice);

  KeyParent& choices_ = view.Get<KeyParent>("choices");
  Action bought_;
  HeroId hero_;
};

}  // namespace veyloran::heroes
