#pragma once

#include "economy/activities/event_screens.h"

namespace veyloran::economy {

/// The roulette's overlay: the wheel with its arrow, and the rewards for spins made.
class RouletteFunction : public EventOverlay {
 public:
  explicit RouletteFunction(Site site);
  void CloseState() override { Arrow.SetRotation(0); }

 private:
  void Redraw() override;
  void Prop0Show() const;
  void Prop1Show();
  void TurnNumberShow() const;
  void RotateArrow();

  Node& Arrow = view.Get("arrow");
  ClaimKey& KeyShelter = view.Get<ClaimKey>("spin");
  ChanceShow spin_{view};
};

}  // namespace veyloran::economy
