#pragma once

#include "economy/activities/event_screens.h"

namespace veyloran::economy {

/// The lucky draw's overlay: a light runs round the board and stops on the last prize drawn.
class LuckyDrawFunction : public EventOverlay {
 public:
  explicit LuckyDrawFunction(Site site);
  void CloseState() override { Highlight(0); }

 private:
  void Redraw() override;
  void Draw(Draws draws);
  void Highlight(int cell);
  void RewardInterfaceShow(const PropList& prizes, Draws draws);
  void EnableDrawKeys(bool enabled) const;
  void SendAdShow();

  Node& DrawSwitch = view.Get("highlight");
  int MoveNum = 0;  ///< Where the next run of the light starts.
  ChanceShow run_{view};
};

}  // namespace veyloran::economy
