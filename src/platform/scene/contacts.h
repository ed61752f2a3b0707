#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/geometry.h"

namespace veyloran {

class ContactBody;

/// A circle, or a box turned about its centre. Contacts work best in units in which shapes measure 0.1 to 10.
struct ContactShape {
  static ContactShape Circle(Vec2 centre, float radius) { return {centre, {radius, radius}, 0, true}; }
  static ContactShape Box(Vec2 centre, Vec2 size, float degrees = 0) {
    return {centre, size / 2.F, degrees, false};
  }

  Vec2 centre{};
  Vec2 reach{};  ///< half its size
  float degrees = 0;
  bool round = true;
};

struct Contact {
  enum class Phase { Enter, Stay, Leave };

  ContactBody* body;
  Phase phase;
};

/// What an area touched when it last sensed, so that it can tell entering from staying.
class ContactSensor {
  friend class Contacts;

  struct Touch {
    std::uint64_t serial;
    int slot;
  };
  std::vector<Touch> touching_;  ///< oldest body first
};

/// A set of bodies that trigger areas can sense. Nothing is pushed: it only tells what overlaps. It must
/// outlive its bodies.
class Contacts {
 public:
  Contacts();
  ~Contacts();

  /// The bodies that have left `area` since the sensor's last call, then those in it, oldest first. A body
  /// placed inside enters; one that has been destroyed reports nothing more. The list holds until the next
  /// call.
  std::span<const Contact> Sense(ContactSensor& sensor, const ContactShape& area);
  /// The body in `area` whose centre is nearest to the area's, or null.
  ContactBody* Nearest(const ContactShape& area);

 private:
  friend class ContactBody;
  struct Index;

  std::unique_ptr<Index> index_;
};

/// A shape that is in a set of `Contacts` for as long as it lives.
class ContactBody {
 public:
  ContactBody(Contacts& contacts, const ContactShape& shape);
  ContactBody(const ContactBody&) = delete;
  ContactBody& operator=(const ContactBody&) = delete;
  ~ContactBody();

  const ContactShape& shape() const { return shape_; }
  Vec2 position() const { return shape_.centre; }
  void MoveTo(Vec2 position);
  /// Rises with every body added to the set.
  std::uint64_t serial() const { return serial_; }

 private:
  friend struct Contacts::Index;

  Contacts::Index& index_;
  ContactShape shape_;
  std::uint64_t serial_;
  int slot_;
};

}  // namespace veyloran
