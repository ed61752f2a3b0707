/*
 * Keeps shapes in a repeating grid of cells and tells which of them overlap a given area. A body
 * files itself under its centre when it is built, is refiled when it moves and takes itself out
 * when it dies. Sensing and finding the nearest share one search; sensing then compares the result
 * with the list that the sensor kept from its last call. Serials tell bodies apart, while slots
 * lead quickly to the living ones.
 */
#include "platform/scene/contacts.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>

namespace veyloran {
namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

float SquaredDistance(const ContactShape& a, const ContactShape& b) {
  return b2DistanceSquared(ToBox2d(a.centre), ToBox2d(b.centre));
}

/// How far a shape reaches from its centre along each axis, at most.
Vec2 ReachOf(const ContactShape& shape) {
  // A turned box is measured by its half diagonal, which holds at any angle: reaches of 3 and 4
  // give 5 both ways.
  return shape.degrees == 0 ? shape.reach : Vec2(Length(shape.reach));
}

/// Bodies are filed by their centres in cells one unit wide. The grid repeats, so it has no edge to fall off.
constexpr int kCellsASide = 64;

int CellAlong(float coordinate) {
  // The clamp keeps the cast within the range of int; beyond it the result would be undefined.
  constexpr float kFarthest = 1e6F;
  return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest)));
}
int CellAt(int column, int row) {
  // The masks wrap negative numbers too: column -1 lands in 63 and column 64 in 0.
  return (row & (kCellsASide - 1)) * kCellsASide + (column & (kCellsASide - 1));
}
int CellOf(Vec2 point) { return CellAt(CellAlong(point.x), CellAlong(point.y)); }

/// A shape as Box2D's overlap test takes it.
class PlacedShape {
 public:
  explicit PlacedShape(const ContactShape& shape)
      : round_(shape.round), place_(ToBox2d(shape.centre), b2Rot(shape.degrees * b2_pi / 180)) {
    if (round_)
      circle_.m_radius = shape.reach.x;
    else
      box_.SetAsBox(shape.reach.x, shape.reach.y);
  }
  bool Overlaps(const PlacedShape& other) const {
    return b2TestOverlap(outline(), 0, other.outline(), 0, place_, other.place_);
  }

 private:
  const b2Shape* outline() const { return round_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

  bool round_;
  b2Transform place_;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

bool Overlap(const ContactShape& a, const ContactShape& b) {
  if (!a.round || !b.round) return PlacedShape(a).Overlaps(PlacedShape(b));
  const float reach = a.reach.x + b.reach.x;
  // Circles that only touch do not count: radii 1 and 2 with centres 3 apart compare 9 with 9.
  return SquaredDistance(a, b) < reach * reach;
}

}  // namespace

struct Contacts::Index {
  /// Fills `found` with the bodies in `area`, oldest first.
  void Find(const ContactShape& area) {
    found.clear();
    // Bodies are filed by centre alone, so the search widens by the largest reach of any body: an
    // area reaching 1 and a widest body reaching 2 look 3 to each side.
    const Rect near = Rect::Around(area.centre, (ReachOf(area) + widestReach) * 2.F);
    const int left = CellAlong(near.min.x);
    const int bottom = CellAlong(near.min.y);
    // More than 64 columns would come round to the same cells and find a body twice.
    const int right = std::min(CellAlong(near.max.x), left + kCellsASide - 1);
    const int top = std::min(CellAlong(near.max.y), bottom + kCellsASide - 1);
    for (int row = bottom; row <= top; ++row)
      for (int column = left; column <= right; ++column)
        for (const ContactBody* body : cells[CellAt(column, row)])
          if (Overlap(area, body->shape_)) found.push_back({body->serial_, body->slot_});
    // Sense searches these lists by serial, so they must stay sorted.
    std::ranges::sort(found, {}, &ContactSensor::Touch::serial);
  }
  int TakeSlot(ContactBody& body) {
    if (freeSlots.empty()) {
      freeSlots.push_back(static_cast<int>(bodies.size()));
      bodies.emplace_back();
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    bodies[slot] = &body;
    return slot;
  }

  std::array<std::vector<ContactBody*>, kCellsASide * kCellsASide> cells;
  Vec2 widestReach{};                ///< of any body so far
  std::vector<ContactBody*> bodies;  ///< by slot; those of removed bodies are used again
  std::vector<int> freeSlots;
  std::uint64_t lastSerial = 0;
  std::vector<ContactSensor::Touch> found;
  // Sense returns a view of this, so a call for any sensor overwrites the last result.
  std::vector<Contact> reports;
};

Contacts::Contacts() : index_(std::make_unique<Index>()) {}
Contacts::~Contacts() = default;

std::span<const Contact> Contacts::Sense(ContactSensor& sensor, const ContactShape& area) {
  Index& index = *index_;
  index.Find(area);
  index.reports.clear();
  const auto among = [](const auto& touches, ContactSensor::Touch touch) {
    return std::ranges::binary_search(touches, touch.serial, {}, &ContactSensor::Touch::serial);
  };
  for (const auto touch : sensor.touching_) {
    ContactBody* body = index.bodies[touch.slot];
    // The slot may be empty or already reused; only a matching serial proves that it still holds
    // the same body.
    if (body != nullptr && body->serial() == touch.serial && !among(index.found, touch))
      index.reports.push_back({body, Contact::Phase::Leave});
  }
  for (const auto touch : index.found) {
    const auto phase = among(sensor.touching_, touch) ? Contact::Phase::Stay : Contact::Phase::Enter;
    index.reports.push_back({index.bodies[touch.slot], phase});
  }
  sensor.touching_ = index.found;
  return index.reports;
}

ContactBody* Contacts::Nearest(const ContactShape& area) {
  Index& index = *index_;
  index.Find(area);
  // Among equals the first wins, which is the oldest body.
  const auto nearest = std::ranges::min_element(
      index.found, {}, [&](auto touch) { return SquaredDistance(area, index.bodies[touch.slot]->shape()); });
  return nearest == index.found.end() ? nullptr : index.bodies[nearest->slot];
}

ContactBody::ContactBody(Contacts& contacts, const ContactShape& shape)
    : index_(*contacts.index_), shape_(shape), serial_(++index_.lastSerial), slot_(index_.TakeSlot(*this)) {
  const Vec2 reach = ReachOf(shape);
  // This never shrinks, so one huge body widens every later search, even after it is gone.
  index_.widestReach = {std::max(index_.widestReach.x, reach.x), std::max(index_.widestReach.y, reach.y)};
  index_.cells[CellOf(shape.centre)].push_back(this);
}

ContactBody::~ContactBody() {
  // The cell is worked out from the present centre, so a centre changed without refiling, as
  // MoveTo does it, would leave a dangling pointer in the old cell.
  std::erase(index_.cells[CellOf(shape_.centre)], this);
  index_.bodies[slot_] = nullptr;
  index_.freeSlots.push_back(slot_);
}

void ContactBody::MoveTo(Vec2 position) {
  const int from = CellOf(shape_.centre);
  const int to = CellOf(position);
  shape_.centre = position;
  if (from == to) return;
  std::erase(index_.cells[from], this);
  index_.cells[to].push_back(this);
}

}  // namespace veyloran
