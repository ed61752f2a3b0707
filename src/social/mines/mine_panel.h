#pragma once

#include "hub/light_popup.h"

namespace veyloran::social {

/// The mine's window: the one mine, who works it, and the occupations and strength left today.
class MineralFunction : public Panel {
 public:
  explicit MineralFunction(Site site);

  void StartState() override;

 private:
  /// The mine with or without its occupant, and the occupations left.
  void OccupationShow();
  /// The strength left.
  void OwnStrength2();
  void GoldClickData();
  /// The pop-up of the player's own occupation.
  void OwnData();
  void NoPeopleDataOccupy();
  void Withdrawal();
  void Settle();
  /// Settles an occupation that has run out.
  void SendMineralEnd();

  LightPopup vacant_{Part("vacant-mine")};
  LightPopup own_{Part("own-mine")};
  int drawnStrength_ = -1;
};

}  // namespace veyloran::social
