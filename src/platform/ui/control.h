#pragma once

#include "platform/ui/image.h"

namespace veyloran {

/// Something the pointer can work. A disabled control still swallows presses, but never acts.
class Control : public Image {
 public:
  explicit Control(Stage& stage) : Image(stage) { blocks_ = true; }

  bool enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Called by the pointer, with points in the control's own space.

  virtual void Pressed(Vec2 /*point*/) {}
  /// Whether it keeps a press that has started to move that way; otherwise an ancestor may take it.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void Dragged(Vec2 /*point*/) {}
  /// `clicked` is false when the pointer has left it or an ancestor has taken the press.
  virtual void Released(bool /*clicked*/) {}
  /// False lets an ancestor have the wheel.
  virtual bool Wheeled(float /*notches*/) { return false; }

 private:
  bool enabled_ = true;
};

}  // namespace veyloran
