#pragma once

#include "economy/activities/event_screens.h"

namespace veyloran::economy {

/// The half-month gift's overlay: the row of envelopes under the chests.
class HalfMonthGiftFunction : public EventOverlay {
 public:
  explicit HalfMonthGiftFunction(Site site)
      : EventOverlay(site, OverlayCode::HalfMonthGift, TimedEvent::HalfMonthGift) {}
  void CloseState() override { envelopes_.ScrollToStart(); }

 private:
  void Redraw() override;

  ScrollView& envelopes_ = view.Get<ScrollView>("envelopes");
};

}  // namespace veyloran::economy
