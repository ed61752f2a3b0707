#pragma once

#include <optional>

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace veyloran {

class InputField;

/// The finger on a stage: it turns presses, moves and releases into clicks and drags. Points are the
/// screen's.
class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Wheel(float notches);
  /// Clicks the topmost back key that nothing covers. False when there is none.
  bool PressBackKey();

  /// A point at which a press would land on `node`; none when it is hidden, clipped away or covered.
  std::optional<Vec2> Reach(const Node& node) const;

  /// The field that takes the keyboard, or null.
  InputField* focus() const;
  void FocusNext();

  /// Every press, wherever it lands.
  Signal<Vec2> pressed;

 private:
  Node* NodeAt(Vec2 point) const;
  void StartDrag(Vec2 point);

  Stage& stage_;
  Handle<Control> held_;
  Handle<Control> focus_;
  Vec2 position_{};
  Vec2 pressedAt_{};
  bool dragging_ = false;
};

}  // namespace veyloran
