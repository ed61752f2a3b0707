#pragma once

#include "economy/activities/event_screens.h"

namespace veyloran::economy {

/// Task dispatch's overlay: a hanging scroll for each milestone, over the chests.
class TaskDispatchFunction : public EventOverlay {
 public:
  explicit TaskDispatchFunction(Site site)
      : EventOverlay(site, OverlayCode::TaskDispatch, TimedEvent::TaskDispatch) {}
  void CloseState() override { cards_.ScrollToStart(); }

 private:
  void Redraw() override;
  void AddCard(int index, const EventReward& milestone);
  /// Leaves for the fortune-task board.
  void ClickGoTo();

  ScrollView& cards_ = view.Get<ScrollView>("cards");
};

}  // namespace veyloran::economy
