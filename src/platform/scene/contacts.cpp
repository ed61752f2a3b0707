#include "platform/scene/contacts.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

namespace veyloran {
namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

float SquaredDistance(const ContactShape& a, const ContactShape& b) {
  return b2DistanceSquared(ToBox2d(a.centre), ToBox2d(b.centre));
}

b2AABB BoundsOf(const ContactShape& shape) {
  const Vec2 reach = shape.degrees == 0 ? shape.reach : Vec2(Length(shape.reach));
  return {ToBox2d(shape.centre - reach), ToBox2d(shape.centre + reach)};
}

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
  return SquaredDistance(a, b) < reach * reach;
}

}  // namespace

struct Contacts::Index {
  /// Fills `found` with the bodies in `wanted`, oldest first.
  void Find(const ContactShape& wanted) {
    area = wanted;
    found.clear();
    tree.Query(this, BoundsOf(area));
    std::ranges::sort(found, {}, &ContactSensor::Touch::serial);
  }
  bool QueryCallback(int proxy) {
    const ContactBody& body = *bodies[proxy];
    if (Overlap(area, body.shape())) found.push_back({body.serial(), proxy});
    return true;
  }

  b2DynamicTree tree;
  std::vector<ContactBody*> bodies;  ///< by proxy; the tree reuses the numbers of removed bodies
  std::uint64_t lastSerial = 0;
  ContactShape area;
  std::vector<ContactSensor::Touch> found;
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
    ContactBody* body = index.bodies[touch.proxy];
    if (body != nullptr && body->serial() == touch.serial && !among(index.found, touch))
      index.reports.push_back({body, Contact::Phase::Leave});
  }
  for (const auto touch : index.found) {
    const auto phase = among(sensor.touching_, touch) ? Contact::Phase::Stay : Contact::Phase::Enter;
    index.reports.push_back({index.bodies[touch.proxy], phase});
  }
  sensor.touching_ = index.found;
  return index.reports;
}

ContactBody* Contacts::Nearest(const ContactShape& area) {
  Index& index = *index_;
  index.Find(area);
  const auto nearest = std::ranges::min_element(
      index.found, {}, [&](auto touch) { return SquaredDistance(area, index.bodies[touch.proxy]->shape()); });
  return nearest == index.found.end() ? nullptr : index.bodies[nearest->proxy];
}

ContactBody::ContactBody(Contacts& contacts, const ContactShape& shape)
    : index_(*contacts.index_),
      shape_(shape),
      serial_(++index_.lastSerial),
      proxy_(index_.tree.CreateProxy(BoundsOf(shape), nullptr)) {
  if (proxy_ >= std::ssize(index_.bodies)) index_.bodies.resize(proxy_ + 1);
  index_.bodies[proxy_] = this;
}

ContactBody::~ContactBody() {
  index_.tree.DestroyProxy(proxy_);
  index_.bodies[proxy_] = nullptr;
}

void ContactBody::MoveTo(Vec2 position) {
  const Vec2 displacement = position - shape_.centre;
  shape_.centre = position;
  index_.tree.MoveProxy(proxy_, BoundsOf(shape_), ToBox2d(displacement));
}

}  // namespace veyloran
