#pragma once

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace veyloran {

/// An area that reports a press and follows it wherever it goes, as a joystick needs.
class DragArea : public Control {
 public:
  using Control::Control;

  Signal<Vec2> moved;  ///< at the press and at every move, in its own space
  Signal<> released;

  void Pressed(Vec2 point) override { Dragged(point); }
  bool TakesDrag(Vec2 /*direction*/) const override { return true; }
  void Dragged(Vec2 point) override { moved(point); }
  void Released(bool /*clicked*/) override { released(); }
};

/// A value from 0 to 1, shown by its children "fill" and "knob".
class Slider : public DragArea {
 public:
  using DragArea::DragArea;

  float value() const { return value_; }
  /// Calls no listener.
  void SetValue(float value);
  Signal<float> changed;

  void Built() override { SetValue(0); }
  void Dragged(Vec2 point) override;

 private:
  float value_ = 0;
};

/// A progress bar, shown by its children "fill" and "label".
class Bar : public Image {
 public:
  using Image::Image;

  /// Fills `have` / `need` of it; full when nothing is needed.
  Bar& SetProgress(double have, double need);
  Bar& SetText(std::string_view text);
};

}  // namespace veyloran
