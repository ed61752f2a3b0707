#pragma once

#include "minigame/rules/main_sg.h"
#include "platform/scene/node.h"

namespace veyloran::minigame {

/// The numbers and keys round the field.
class Hud {
 public:
  Hud(Node& parent, MainSG& game);
  void Redraw();
  /// What the HUD covers of the screen, in screen units: its panels and keys as they are shown now.
  std::vector<Rect> Covers() const;

 private:
  void BloodTextShow();
  void EXTextShow();
  void EnemyTextShow();
  /// The badge of pending cards.
  void GradeThan100();
  /// The weapon keys: which are owned and which is in use.
  void AllArmButton();
  /// The numbers of the weapon in use.
  void ArmDateShow2();
  void ShowCooldowns();

  MainSG& game_;
  Node& view_;
};

}  // namespace veyloran::minigame
