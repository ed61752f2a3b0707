#pragma once

#include "platform/ui/control.h"

namespace veyloran {

/// A window on children that need more room than it has. It scrolls by drag, with inertia, by the wheel and
/// by its bar.
class ScrollView : public Control {
 public:
  explicit ScrollView(Stage& stage);

  /// How far it is scrolled from the content's left and top edges.
  Vec2 scrolled() const;
  void ScrollTo(Vec2 distance);
  void ScrollToStart() { ScrollTo({}); }
  void ScrollToEnd() { ScrollTo(Range()); }
  /// Brings a descendant as near to the middle as the content allows.
  void ScrollTo(const Node& descendant);

  bool Set(const LayoutAttribute& attribute) override;
  void Pressed(Vec2 point) override;
  bool TakesDrag(Vec2 direction) const override;
  void Dragged(Vec2 point) override;
  void Released(bool clicked) override;
  bool Wheeled(float notches) override;

 protected:
  Vec2 ChildShift() const override;
  void DrawOverChildren(DrawList& list, const Paint& paint) override;

 private:
  /// The content, and at least the window.
  Rect Extent() const;
  Vec2 Range() const;
  /// The axis that the bar and the wheel work on.
  int MainAxis() const { return axes_.y != 0 ? 1 : 0; }
  void Glide(float seconds);

  Vec2 axes_{0, 1};
  Vec2 scrolled_{};
  Vec2 velocity_{};
  Vec2 lastPoint_{};
  Vec2 lastScrolled_{};
  bool dragging_ = false;
  bool onBar_ = false;
  Color bar_ = Color::Rgb(0xb87828, 200);
};

}  // namespace veyloran
