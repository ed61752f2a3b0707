#pragma once

#include <optional>
#include <vector>

#include "minigame/rules/field.h"
#include "minigame/rules/saved_game.h"

namespace veyloran::minigame {

/// What the player carries: the weapon in use, which fires by itself at enemies in its range, and the shield.
class ArmTrigger {
 public:
  ArmTrigger(const SavedGame& game, Field& field) : game_(game), field_(field) {}

  /// How near an enemy must be to be fired at, in field units; 0 for the blades, which never fire.
  float Radius() const;
  /// Builds the blades anew from their row, or removes them when another weapon is in use.
  void Arm1Show();
  /// Places the shield, brings its damage and size up to date, or removes it, as its row says.
  void HoodTShow();
  void Step();

  const std::vector<Shot>& blades() const { return blades_; }
  const std::optional<Shot>& shield() const { return shield_; }

 private:
  void Fire(Vec2 target);
  void TurnBlades();

  const SavedGame& game_;
  Field& field_;
  Tick ArmInterval = 0;  ///< the earliest next shot
  std::vector<Shot> blades_;
  float NeedSp = 0;  ///< the blades' angle
  float spin_ = 0;
  Tick nextBladeSound_ = 0;
  std::optional<Shot> shield_;
};

}  // namespace veyloran::minigame
