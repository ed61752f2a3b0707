#pragma once

#include "pve/common/challenge_popup.h"

namespace veyloran::pve {

/// The mountain tower's window: floating peaks that rise from side to side, of which only the next opens.
class TongTianShanFunction : public Panel {
 public:
  explicit TongTianShanFunction(Site site);
  void StartState() override;

 private:
  void MountainShow();
  /// Draws the climb as it stands and brings the next peak into view.
  void ChallCheckState() const;
  void ChallCheckState2(int peak) const;
  void ChallInterShow(int peak);
  void DetermineChall();
  void Sweep() const;
  void ResetInterShow() const;

  ScrollView& MountainParent = view.Get<ScrollView>("peaks");
  ChallengePopup ChallInter{Part("peak-window")};
};

}  // namespace veyloran::pve
