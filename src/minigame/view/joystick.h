#pragma once

#include <optional>

#include "platform/ui/control.h"

namespace veyloran::minigame {

/// `<joystick/>`: its child "base" appears where the pointer is pressed, and the "knob" in it follows the
/// pointer.
class Joystick : public Control {
 public:
  /// How far the knob travels.
  static constexpr float mR = 70;

  using Control::Control;

  /// The deflection, at most 1 long; none unless it is held.
  const std::optional<Vec2>& Value() const { return value_; }

  void Pressed(Vec2 point) override;
  bool TakesDrag(Vec2 /*direction*/) const override { return true; }
  void Dragged(Vec2 point) override;
  void Released(bool clicked) override;

 private:
  std::optional<Vec2> value_;
};

}  // namespace veyloran::minigame
