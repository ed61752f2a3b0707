#pragma once

#include "hub/panel.h"

namespace veyloran::pve {

/// The hero-spirit tower's window: the floors, and the guardian and reward of the selected one.
class PagodaFunction : public Panel {
 public:
  explicit PagodaFunction(Site site);
  void StartState() override;

 private:
  void Select(int floor);
  void DrawFloors() const;
  void CharacterShow() const;
  void ChallNumShow() const;
  void ClickChallKey();
  void SendPagodaSweep();

  ScrollView& floors_ = view.Get<ScrollView>("floors");
  ClaimKey& ChallKey = view.Get<ClaimKey>("challenge");
  int ReceiveHP = 0;  ///< The selected floor.
};

}  // namespace veyloran::pve
