#pragma once

#include "hub/panel.h"

namespace veyloran::heroes {

/// The twelve bonds, with a key on each that is not active yet.
class BondPopup : public Popup {
 public:
  /// `activated` is called after every activation.
  BondPopup(Site site, Action activated);
  void FettersInterfaceShow();

 private:
  void FettersState() const;
  void ClickFettersData(int bond);

  ScrollView& bars_ = view.Get<ScrollView>("bars");
  Action activated_;
};

}  // namespace veyloran::heroes
