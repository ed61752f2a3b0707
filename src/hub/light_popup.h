#pragma once

#include "hub/panel.h"

namespace veyloran {

/// A pop-up that a press beside it closes too.
class LightPopup : public Popup {
 public:
  explicit LightPopup(Site site) : Popup(site) {
    view.Bind("shade", [this] { Close(); });
  }

  using Popup::Open;
};

}  // namespace veyloran
