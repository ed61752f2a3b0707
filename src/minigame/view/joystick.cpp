/*
 * Turns a press and drag into a deflection from the pressed point.
 */
#include "minigame/view/joystick.h"

namespace veyloran::minigame {

void Joystick::Pressed(Vec2 point) {
  Get("hint").SetActive(false);
  Get("base").SetPosition(point).SetActive(true);
  Dragged(point);
}

void Joystick::Dragged(Vec2 point) {
  const Vec2 pull = point - Get("base").position();
  // A pull of 35 gives length 0.5, one of 140 gives 1, and none gives 0.
  value_ = pull / std::max(Length(pull), mR);
  Get("knob").SetPosition(*value_ * mR);
}

void Joystick::Released(bool /*clicked*/) {
  Get("base").SetActive(false);
  value_.reset();
}

}  // namespace veyloran::minigame
