/*
 * Keeps a slider's fill and knob, and a progress bar's fill and label, in step with the values
 * given to them.
 */
#include "platform/ui/slider.h"

#include "platform/ui/label.h"

namespace veyloran {

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.F, 1.F);
  Get<Image>("fill").SetFill(value_);
  Get("knob").SetPosition({(value_ - 0.5F) * size().x, 0});
}

void Slider::Dragged(Vec2 point) {
  // Points count from the middle: on a width of 200, x = 50 gives 0.75.
  SetValue(point.x / size().x + 0.5F);
  changed(value_);
}

Bar& Bar::SetProgress(double have, double need) {
  Get<Image>("fill").SetFill(need > 0 ? static_cast<float>(have / need) : 1);
  return *this;
}

Bar& Bar::SetText(std::string_view text) {
  Get<Label>("label").SetText(text);
  return *this;
}

}  // namespace veyloran
