#pragma once

#include "hub/panel.h"

namespace veyloran::economy {

/// A panel whose keys end in a grant or a refusal.
class GrantingPanel : public Panel {
 public:
  using Panel::Panel;

 protected:
  /// Shows the toasts of a grant, or else the refusal's tip if it has one. True for a grant.
  bool Received(const Outcome<PropList>& granted) const {
    if (granted) {
      GenClass.ReceivePropShow(*granted);
    } else if (!granted.refusal().empty()) {
      GenClass.TipsFS(granted.refusal());
    }
    return static_cast<bool>(granted);
  }
};

}  // namespace veyloran::economy
