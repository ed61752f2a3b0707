/*
 * Follows one pointer from press to release and tells the controls under it. Press picks the
 * control to hold, Move may pass the hold to a control that takes the drag, and Release decides
 * whether it was a click. The back key goes through the same Press and Release as a finger.
 */
#include "platform/ui/pointer.h"

#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace veyloran {
namespace {

/// A press that moves further than this is a drag.
constexpr float kDragDistance = 10;

/// The first enabled control from `node` upwards that `accepts`.
template <typename Accepts>
Control* FirstControl(Node* node, Accepts accepts) {
  for (; node != nullptr; node = node->parent()) {
    auto* control = dynamic_cast<Control*>(node);
    if (control != nullptr && control->enabled() && accepts(*control)) return control;
  }
  return nullptr;
}

template <typename Kind>
std::vector<Kind*> ShownOfKind(Stage& stage) {
  std::vector<Kind*> found;
  stage.root().VisitShown([&found](Node& node) {
    if (auto* control = dynamic_cast<Kind*>(&node); control != nullptr && control->enabled())
      found.push_back(control);
  });
  return found;
}

}  // namespace

Node* Pointer::NodeAt(Vec2 point) const {
  return Rect::Around({}, kScreenSize).Contains(point) ? stage_.root().HitTest(point) : nullptr;
}

void Pointer::Press(Vec2 point) {
  // A press can come without a release before it. The control held until then is let go without a
  // click.
  if (const auto stale = std::exchange(held_, {})) stale->Released(false);
  position_ = pressedAt_ = point;
  dragging_ = false;
  // Each press clears the focus first, so pressing anything but a field takes the keyboard away.
  focus_ = {};
  Node* hit = NodeAt(point);
  pressed(point);
  // What blocks a press or is disabled can still be the handle by which its list is dragged.
  Control* control = FirstControl(hit, [hit](const Control& candidate) {
    return &candidate == hit || candidate.TakesDrag({1, 0}) || candidate.TakesDrag({0, 1});
  });
  if (control == nullptr) return;
  held_ = *control;
  if (dynamic_cast<InputField*>(control) != nullptr) focus_ = held_;
  control->Pressed(control->FromScreen(point));
}

void Pointer::Move(Vec2 point) {
  position_ = point;
  // A move from (0, 0) to (6, 8) is exactly 10 long and not yet a drag.
  if (held_ && !dragging_ && Length(point - pressedAt_) > kDragDistance) StartDrag(point);
  if (held_ && dragging_) held_->Dragged(held_->FromScreen(point));
}

void Pointer::StartDrag(Vec2 point) {
  Control* taker = FirstControl(
      held_.get(), [&](const Control& control) { return control.TakesDrag(point - pressedAt_); });
  // With no taker dragging_ stays false: later moves ask again, and a release can still be a
  // click.
  if (taker == nullptr) return;
  dragging_ = true;
  if (taker == held_.get()) return;
  std::exchange(held_, *taker)->Released(false);
  // The new holder is pressed where the finger first came down, so its first Dragged covers the
  // whole way moved so far.
  taker->Pressed(taker->FromScreen(pressedAt_));
}

void Pointer::Release(Vec2 point) {
  Move(point);
  if (const auto control = std::exchange(held_, {})) {
    // A click needs an enabled control that is still the one hit at the point of release.
    control->Released(!dragging_ && control->enabled() && NodeAt(point) == control.get());
  }
}

void Pointer::Wheel(float notches) {
  // The test itself does the scrolling. A control that returns false passes the wheel on to the
  // next one above it.
  FirstControl(NodeAt(position_), [notches](Control& control) { return control.Wheeled(notches); });
}

bool Pointer::PressBackKey() {
  const std::vector<Button*> keys = ShownOfKind<Button>(stage_);
  // Goes backwards through the visited nodes to find the topmost key first.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    if (const auto point = (*key)->isBackKey() ? Reach(**key) : std::nullopt) {
      Press(*point);
      Release(*point);
      return true;
    }
  }
  return false;
}

std::optional<Vec2> Pointer::Reach(const Node& node) const {
  if (!node.shown()) return std::nullopt;
  const Rect box = node.VisibleBox();
  if (box.empty()) return std::nullopt;
  // Tries 25 points, the centre first and some close to the edges, so a node that is partly
  // covered can still be found.
  constexpr std::array kShares{0.5F, 0.25F, 0.75F, 0.03F, 0.97F};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = box.min + box.size() * Vec2{x, y};
      if (NodeAt(point) == &node) return point;
    }
  }
  return std::nullopt;
}

InputField* Pointer::focus() const {
  // The cast holds because focus_ is set to input fields alone, in Press and FocusNext.
  return focus_ && focus_->shown() ? static_cast<InputField*>(focus_.get()) : nullptr;
}

void Pointer::FocusNext() {
  std::vector<InputField*> fields = ShownOfKind<InputField>(stage_);
  std::erase_if(fields, [this](const InputField* field) { return !Reach(*field); });
  const auto current = std::ranges::find(fields, focus());
  // After the last field comes the first: of three, index 2 leads to (2 + 1) % 3 = 0. Without a
  // focus nothing happens.
  if (current != fields.end()) focus_ = *fields[(current - fields.begin() + 1) % fields.size()];
}

}  // namespace veyloran
