#pragma once

#include "hub/panel.h"
#include "hub/rules/mode_dots.h"

namespace veyloran::economy {

/// The window of the modes that are played at set times. The weekly duel is its only entry, and says itself
/// when it has not begun.
class TimeIimitFunction : public Panel {
 public:
  explicit TimeIimitFunction(Site site) : Panel(site) {
    view.Bind("weekly-duel", Opens(WindowCode::WeeklyDuel));
  }
  void StartState() override { ShowDot(view.Get("weekly-duel"), RDB4_0(GenClass)); }
};

}  // namespace veyloran::economy
