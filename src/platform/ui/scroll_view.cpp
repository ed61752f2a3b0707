/*
 * Scrolls its children by shifting them as a whole. Wheel, drag and glide all change scrolled_,
 * the distance from the start, and ChildShift turns it into an offset. Range limits that distance.
 * While a drag lasts, Glide measures its speed, and after the release it lets the content run out
 * at that speed.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/draw_list.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {
namespace {

constexpr float kWheelStep = 70;
constexpr float kFriction = 4;  ///< of the speed, a second
constexpr float kRestingSpeed = 5;
constexpr float kBarWidth = 4;
constexpr float kBarGrip = 12;
constexpr float kShortestBar = 24;
/// Distances run right and down; the layout's y runs up.
constexpr Vec2 kDown{1, -1};

}  // namespace

ScrollView::ScrollView(Stage& stage) : Control(stage) {
  mask_ = Mask::Box;
  OnFrame([this](float seconds) { Glide(seconds); });
}

bool ScrollView::Set(const LayoutAttribute& attribute) {
  constexpr std::array<Vec2, 3> kAxes{{{1, 0}, {0, 1}, {1, 1}}};
  if (attribute == "axis")
    axes_ = kAxes[attribute.Choice({"x", "y", "both"})];
  else if (attribute == "bar")
    bar_ = attribute.text() == "none" ? Color{.a = 0} : attribute.Colour();
  else
    return Control::Set(attribute);
  if (attribute == "axis" && axes_ == Vec2{1, 1}) bar_.a = 0;
  return true;
}

Rect ScrollView::Extent() const {
  const Rect content = ContentBounds();
  // The view's own box is included, so content smaller than the view gives a range of 0, not a
  // negative one.
  return Rect::Around({}, size()).Including(content.min).Including(content.max);
}

Vec2 ScrollView::Range() const { return (Extent().size() - size()) * axes_; }

// Limited again on reading, because the content may have shrunk since scrolled_ was set.
Vec2 ScrollView::scrolled() const {
  const Vec2 range = Range();
  return {std::max(0.F, std::min(scrolled_.x, range.x)), std::max(0.F, std::min(scrolled_.y, range.y))};
}

Vec2 ScrollView::ChildShift() const {
  const Rect extent = Extent();
  // Brings the content's top left corner to the view's. From there, scrolling down by 30 moves the
  // children up by 30.
  const Vec2 atStart{-size().x / 2 - extent.min.x, size().y / 2 - extent.max.y};
  return atStart * axes_ - scrolled() * kDown;
}

void ScrollView::ScrollTo(Vec2 distance) {
  scrolled_ = distance;
  scrolled_ = scrolled();
  velocity_ = {};
}

void ScrollView::ScrollTo(const Node& descendant) {
  // Brings the descendant's centre to the middle of the view, as far as the range allows.
  ScrollTo(scrolled() + FromScreen(descendant.ToScreen()(descendant.Bounds().centre())) * kDown);
}

void ScrollView::Pressed(Vec2 point) {
  const int cross = 1 - MainAxis();
  // The bar lies along the right or bottom edge. In a view 200 wide it is gripped beyond x = 88.
  onBar_ = bar_.a != 0 && (point * kDown)[cross] > size()[cross] / 2 - kBarGrip;
  dragging_ = true;
  lastPoint_ = point;
  // Stops a glide under the finger.
  ScrollTo(scrolled());
  lastScrolled_ = scrolled_;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  // The larger part of the movement decides the axis. Without room to scroll there, the drag is
  // left to a control further up.
  return Range()[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] > 0.5F;
}

void ScrollView::Dragged(Vec2 point) {
  const Vec2 moved = (point - std::exchange(lastPoint_, point)) * kDown;
  // Content follows the finger, while the bar covers the whole extent: with 300 of content in a
  // view of 100, 10 on the bar scroll by 30.
  scrolled_ += onBar_ ? moved * Extent().size() / size() : -moved;
  scrolled_ = scrolled();
}

void ScrollView::Released(bool /*clicked*/) {
  dragging_ = false;
  if (onBar_) velocity_ = {};
}

bool ScrollView::Wheeled(float notches) {
  Vec2 distance = scrolled();
  distance[MainAxis()] -= notches * kWheelStep;
  ScrollTo(distance);
  return Range()[MainAxis()] > 0;
}

void ScrollView::Glide(float seconds) {
  if (seconds <= 0) return;
  if (dragging_) {
    // Averages with the speed so far, so one uneven frame does not decide the glide.
    velocity_ = Lerp(velocity_, (scrolled_ - std::exchange(lastScrolled_, scrolled_)) / seconds, 0.5F);
  } else if (Length(velocity_) > kRestingSpeed) {
    scrolled_ += velocity_ * seconds;
    scrolled_ = scrolled();
    // The exponential makes the slowing independent of the frame rate.
    velocity_ *= std::exp(-kFriction * seconds);
  }
}

void ScrollView::DrawOverChildren(DrawList& list, const Paint& paint) {
  const int axis = MainAxis();
  const float range = Range()[axis];
  if (bar_.a == 0 || range < 1) return;
  const float room = size()[axis] - 2 * kBarWidth;
  Vec2 thumb{kBarWidth, kBarWidth};
  // With a view of 100 and a range of 200, room is 92 and the thumb 92 * 100 / 300, about 31.
  thumb[axis] = std::max(kShortestBar, room * size()[axis] / (size()[axis] + range));
  Vec2 centre = size() / 2.F - kBarWidth;
  centre[axis] = (scrolled()[axis] / range - 0.5F) * (room - thumb[axis]);
  list.Quad(paint, {}, Rect::Around(centre * kDown, thumb), {}, bar_, bar_);
}

}  // namespace veyloran
