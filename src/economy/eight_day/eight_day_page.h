#pragma once

#include "economy/activities/event_screens.h"

namespace veyloran::economy {

/// A page of the eight-day event, made when it is first shown. This base serves for one with nothing to draw.
class EightDayPage : public GrantingPanel {
 public:
  using GrantingPanel::GrantingPanel;

  /// Draws it from the record, at every showing and after every change.
  virtual void Redraw() {}
  /// The window closes.
  void CloseState() override {
    if (Node* list = view.Find("list")) list->As<ScrollView>().ScrollToStart();
  }

  Signal<> changed;  ///< The player has done something on it.

 protected:
  void Changed() {
    Redraw();
    changed();
  }
  void Claimed(const Outcome<PropList>& granted) {
    if (Received(granted)) Changed();
  }
};

}  // namespace veyloran::economy
