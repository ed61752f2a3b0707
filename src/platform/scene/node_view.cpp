// A node's place on the screen: its attributes, its children's flow, drawing and the hit test.
#include "platform/scene/draw_list.h"
#include "platform/scene/flow.h"
#include "platform/scene/layout_attribute.h"
#include "platform/scene/node.h"

namespace veyloran {
namespace {

/// How far a child's decoration may reach beyond its size and still be drawn at the edge of a clipped view.
constexpr float kOverhang = 24;
// A round mask is drawn as a polygon with this many corners.
constexpr int kRoundCorners = 32;

}  // namespace

// Applies one attribute. "active" writes its field directly, so unlike SetActive it starts no
// clip. For "grey" the word "never" has to be tested before the general case, which accepts only
// "false" and "true".
bool Node::Set(const LayoutAttribute& attribute) {
  // Percentages are worked out against the parent's size at this moment and stored as plain units,
  // so a later resize of the parent does not change them.
  const auto parentSize = [this] { return parent_ != nullptr ? parent_->size_ : kScreenSize; };
  const auto alignment = [&] {
    // The words stand in the order of Flow::Align, since the index is cast to it.
    return static_cast<Flow::Align>(attribute.Choice({"start", "center", "end"}));
  };
  if (attribute == "name")
    SetName(attribute.text());
  else if (attribute == "at")
    SetPosition(attribute.Pair(parentSize()));
  else if (attribute == "size")
    SetSize(attribute.Pair(parentSize()));
  else if (attribute == "scale")
    SetScale(attribute.Pair());
  else if (attribute == "active")
    active_ = attribute.Flag();
  else if (attribute == "rotation")
    SetRotation(attribute.Number());
  else if (attribute == "alpha")
    SetAlpha(attribute.Number());
  else if (attribute == "tint")
    SetTint(attribute.Colour());
  else if (attribute == "grey" && attribute.text() == "never")
    keepsColour_ = true;
  else if (attribute == "grey")
    SetGrey(attribute.Flag());
  else if (attribute == "additive")
    SetAdditive(attribute.Flag());
  else if (attribute == "order")
    SetOrder(attribute.Whole());
  else if (attribute == "block")
    blocks_ = attribute.Flag();
  else if (attribute == "sealed")
    sealed_ = attribute.Flag();
  else if (attribute == "mask")
    mask_ = static_cast<Mask>(attribute.Choice({"none", "box", "round"}));
  else if (attribute == "lifetime")
    After(attribute.Number(), [this] { Destroy(); });
  else if (attribute == "flow")
    flow().kind = static_cast<Flow::Kind>(attribute.Choice({"row", "column", "grid"}));
  else if (attribute == "gap")
    flow().gap = attribute.Pair();
  else if (attribute == "pad")
    flow().pad = attribute.Pair();
  else if (attribute == "columns")
    SetColumns(attribute.Whole());
  else if (attribute == "justify")
    flow().align = alignment();
  else if (attribute == "across")
    flow().across = alignment();
  else
    return false;
  return true;
}

Vec2 Node::position() const {
  // A parent with a flow places its children only when needed, so the stored position may be stale
  // until it has arranged them.
  if (parent_ != nullptr && parent_->flow_) parent_->Arrange();
  return position_;
}

Node& Node::SetPosition(Vec2 position) {
  position_ = position;
  BoundsChanged();
  return *this;
}

Node& Node::SetSize(Vec2 size) {
  size_ = size;
  // A flow lines up the children inside this size, so the node's own arrangement goes stale along
  // with its ancestors'.
  arranged_ = false;
  BoundsChanged();
  return *this;
}

Node& Node::SetScale(Vec2 scale) {
  scale_ = scale;
  BoundsChanged();
  return *this;
}

Node& Node::SetRotation(float degrees) {
  // No ancestor is marked stale, because BoundsInParent leaves rotation out of the layout.
  rotation_ = degrees;
  return *this;
}

Node& Node::SetAlpha(float alpha) {
  alpha_ = alpha;
  return *this;
}

Node& Node::SetTint(Color tint) {
  tint_ = tint;
  return *this;
}

Node& Node::SetGrey(bool grey) {
  grey_ = grey;
  return *this;
}

Node& Node::SetAdditive(bool additive) {
  additive_ = additive;
  return *this;
}

Node& Node::SetOrder(int order) {
  // Only a real change of order makes the parent sort again.
  if (std::exchange(order_, order) != order && parent_ != nullptr) parent_->drawingOrder_.clear();
  return *this;
}

Node& Node::SetColumns(int columns) {
  flow().columns = columns;
  ChildrenChanged();
  return *this;
}

Flow& Node::flow() {
  // Made on first use, so even a lone "gap" or "pad" turns the node into a flow, a centred row by
  // default.
  if (!flow_) flow_ = std::make_unique<Flow>();
  return *flow_;
}

void Node::BoundsChanged() {
  // Goes all the way up, because an ancestor's box may depend on its content and so on anything
  // below it.
  for (Node* above = parent_; above != nullptr; above = above->parent_) above->arranged_ = false;
}

void Node::ChildrenChanged() {
  drawingOrder_.clear();
  arranged_ = false;
  BoundsChanged();
}

Rect Node::Bounds() const {
  Rect bounds = Rect::Around({}, size_);
  // Each axis is decided separately: a flow of size (200, 0) keeps its width of 200 and takes its
  // height from its content.
  if (flow_ && (size_.x == 0 || size_.y == 0)) {
    const Rect content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (size_[axis] != 0) continue;
      bounds.min[axis] = content.min[axis];
      bounds.max[axis] = content.max[axis];
    }
  }
  return bounds;
}

// Rotation and pose are left out, so an animation does not push siblings about in a flow.
Rect Node::BoundsInParent() const { return Transform::Of(position_, 0, scale_)(Bounds()); }

// A size of 0 says nothing about what the node draws, so such a node is let through. This reads
// position_ directly, so the parent must be arranged first; both callers ensure that by going
// through DrawingOrder. The absolute scale keeps a mirrored node's box from turning inside out.
bool Node::MayShowIn(const Rect& view) const {
  const Vec2 room = size_ * Vec2{std::abs(scale_.x), std::abs(scale_.y)};
  return room.x == 0 || room.y == 0 || view.Overlaps(Rect::Around(position_ + pose.move, room));
}

Rect Node::VisibleBox() const {
  Rect box = ToScreen()(Bounds()).Intersection(Rect::Around({}, kScreenSize));
  // Starts at the parent because a mask clips a node's children and not the node itself. A round
  // mask counts here as its whole box. The result is empty when nothing remains in view.
  for (const Node* above = parent_; above != nullptr; above = above->parent_) {
    if (above->mask_ != Mask::None) box = box.Intersection(above->ToScreen()(Rect::Around({}, above->size_)));
  }
  return box;
}

Rect Node::ContentBounds() const {
  Arrange();
  return content_;
}

void Node::Arrange() const {
  // Does nothing until a change has cleared the flag. The work is cached in mutable members, which
  // is why const methods can call this.
  if (std::exchange(arranged_, true)) return;
  std::vector<Node*> placed;
  std::vector<Rect> boxes;
  for (const auto& child : children_) {
    if (!child->active_) continue;
    placed.push_back(child.get());
    // Asking for a child's box arranges that child first if its size depends on its content, so
    // sizes settle from the bottom up.
    boxes.push_back(child->BoundsInParent());
  }
  if (flow_) {
    std::vector<Vec2> sizes;
    for (const Rect& box : boxes) sizes.push_back(box.size());
    const std::vector<Vec2> centres = flow_->Place(sizes, Rect::Around({}, size_));
    for (size_t i = 0; i < placed.size(); ++i) {
      // Moves by the distance between the two centres, since a box need not be centred on its
      // node's position. A child at 10 with a box from 0 to 40, wanted at 50, moves by 30 to 40.
      // SetPosition would mark this node stale again, so the field is written directly.
      placed[i]->position_ += centres[i] - boxes[i].centre();
      boxes[i] = Rect::Around(centres[i], sizes[i]);
    }
  }
  // Starts from a real box, because a default Rect would stretch the content to the origin.
  content_ = boxes.empty() ? Rect{} : boxes.front();
  for (const Rect& box : boxes) content_ = content_.Including(box.min).Including(box.max);
  if (flow_) content_ = {content_.min - flow_->pad, content_.max + flow_->pad};
}

// Returns the cached list itself, which is emptied whenever children or their orders change.
// Arranging comes first, so callers can rely on the children's positions.
const std::vector<Node*>& Node::DrawingOrder() {
  if (flow_) Arrange();
  if (drawingOrder_.empty() && !children_.empty()) {
    drawingOrder_ = children();
    // The stable sort keeps children of equal order in the order they were added, and a list
    // already in order skips it.
    if (!std::ranges::is_sorted(drawingOrder_, {}, &Node::order_))
      std::ranges::stable_sort(drawingOrder_, {}, &Node::order_);
  }
  return drawingOrder_;
}

Transform Node::ToParent() const {
  // The pose is laid over the node's own values at this point: move and turn are added, scale is
  // multiplied.
  return Transform::Of(position() + pose.move, rotation_ + pose.turn, scale_ * pose.scale);
}

Transform Node::ToScreen() const {
  if (parent_ == nullptr) return ToParent();
  // Read from the right: into the parent's space, then shifted by its scrolling, then on to the
  // screen.
  return parent_->ToScreen() * Transform{.origin = parent_->ChildShift()} * ToParent();
}

void Node::Draw(DrawList& list, const Paint& inherited) {
  // Capped because a pose may push the product above 1, and the tint's alpha has to fit in a byte
  // below.
  const float alpha = std::min(alpha_ * pose.alpha, 1.F);
  // Leaving here skips the children too, as they would inherit the zero alpha.
  if (!active_ || alpha <= 0) return;
  Paint paint{inherited.transform * ToParent(), inherited.restScale * std::abs(scale_.y),
              inherited.tint * tint_, (inherited.grey && !keepsColour_) || grey_,
              inherited.additive || additive_};
  paint.tint.a = static_cast<std::uint8_t>(paint.tint.a * alpha);
  // Shrinks the axes but not the origin, so the control and its children draw in towards its
  // centre. ToParent knows nothing of this, so the hit area keeps its size.
  paint.transform.x *= squash_;
  paint.transform.y *= squash_;
  DrawSelf(list, paint);
  if (!children_.empty()) DrawChildren(list, paint);
  DrawOverChildren(list, paint);
}

void Node::DrawChildren(DrawList& list, const Paint& paint) {
  if (mask_ == Mask::None) {
    for (Node* child : DrawingOrder()) child->Draw(list, paint);
    return;
  }
  // Kept so that siblings drawn afterwards get the clip back as it was. Inside, the box can only
  // get narrower, since it is intersected with the outer one.
  const DrawList::Clip outer = list.clip;
  const Rect window = Rect::Around({}, size_);
  list.clip.box = outer.box.Intersection(paint.transform(window));
  std::array<Vec2, kRoundCorners> round;
  // The window is centred on the origin, so its max is half the size, and scaling the unit
  // directions by it gives an ellipse that touches the sides. For size (200, 100) corner 0 is
  // (100, 0) and corner 8 is (0, 50).
  if (mask_ == Mask::Round) {
    for (int i = 0; i < kRoundCorners; ++i)
      round[i] = paint.transform(Direction(360.F * i / kRoundCorners) * window.max);
    list.clip.mask = round;
  }
  const Vec2 shift = ChildShift();
  // The window as the children see it, so it moves against the shift: with height 200 and a shift
  // of 100 up, it covers y from -200 to 0 before the margin is added.
  const Rect view = Rect::Around(-shift, size_).Grown(kOverhang);
  Paint shifted = paint;
  shifted.transform.origin = paint.transform(shift);
  for (Node* child : DrawingOrder()) {
    if (child->MayShowIn(view)) child->Draw(list, shifted);
  }
  list.clip = outer;
}

Node* Node::HitTest(Vec2 point) {
  if (!active_) return nullptr;
  const Vec2 local = ToParent().Inverse()(point);
  // What a mask hides cannot be pressed. The box decides, for a round mask as well.
  if (mask_ != Mask::None && !Rect::Around({}, size_).Contains(local)) return nullptr;
  const Vec2 shifted = local - ChildShift();
  const std::vector<Node*>& order = DrawingOrder();
  // Runs against the drawing order, so the child drawn on top is asked first.
  for (auto child = order.rbegin(); child != order.rend(); ++child) {
    // Applies the margin used in drawing, so a child whose decoration reaches past its size can
    // still be hit there.
    if (mask_ != Mask::None && !(*child)->MayShowIn(Rect{shifted, shifted}.Grown(kOverhang))) continue;
    if (Node* hit = (*child)->HitTest(shifted)) return hit;
  }
  // The node itself comes after its children, and is asked with the unshifted point because
  // scrolling moves only the children.
  return Catches(local) ? this : nullptr;
}

void Node::VisitShown(const std::function<void(Node&)>& visit) {
  if (!active_) return;
  // The node is visited before its list of children is fetched, so visit may change that node's
  // own children. It must not change those of a node above, whose cached list is being walked.
  visit(*this);
  for (Node* child : DrawingOrder()) child->VisitShown(visit);
}

}  // namespace veyloran
