/*
 * Checks which bodies a sensor reports as its area and the bodies move, and in what order. A body
 * registers with the Contacts it is built with, and the sensor carries what it touched from one
 * Sense() to the next, which is how entering, staying and leaving are told apart. The last test
 * compares the search with a plain check of each body.
 */
#include "platform/scene/contacts.h"

#include <gtest/gtest.h>

#include <list>

#include "platform/base/random.h"

namespace veyloran {
namespace {

/// As in "L1 E2": the phase's letter and the body's serial.
std::string Sensed(Contacts& contacts, ContactSensor& sensor, const ContactShape& area) {
  std::string sensed;
  // The phase indexes the letters, so its enumerators must keep the order enter, stay, leave,
  // counted from 0.
  for (const auto [body, phase] : contacts.Sense(sensor, area))
    sensed +=
        fmt::format("{}{}{}", sensed.empty() ? "" : " ", "ESL"[static_cast<int>(phase)], body -> serial());
  return sensed;
}

TEST(Contacts, BodiesEnterStayAndLeaveAndDestroyedOnesFallSilent) {
  Contacts contacts;
  ContactSensor sensor;
  const auto area = ContactShape::Circle({}, 1);
  ContactBody far(contacts, ContactShape::Circle({5, 0}, 0.5F));
  std::optional<ContactBody> inside(std::in_place, contacts, ContactShape::Circle({1, 0}, 0.5F));
  EXPECT_EQ(Sensed(contacts, sensor, area), "E2");
  far.MoveTo({0.5F, 0});
  EXPECT_EQ(Sensed(contacts, sensor, area), "E1 S2");
  EXPECT_EQ(contacts.Nearest(area), &far);

  // The new body takes the destroyed one's slot, and must not be taken for it.
  inside.emplace(contacts, ContactShape::Circle({1, 0}, 0.5F));
  // Now 1.70 from the centre, beyond the 1.5 at which the circles touch, although their bounding
  // boxes still overlap.
  far.MoveTo({1.2F, 1.2F});
  EXPECT_EQ(Sensed(contacts, sensor, area), "L1 E3");
  inside.reset();
  EXPECT_EQ(Sensed(contacts, sensor, area), "");
  EXPECT_EQ(contacts.Nearest(area), nullptr);
}

TEST(Contacts, ATurnedBoxTouchesAlongItsLengthOnly) {
  Contacts contacts;
  ContactSensor sensor;
  // Both bodies lie 1.84 from the centre on a diagonal, so each is touched only when the box is
  // turned its way.
  const ContactBody along(contacts, ContactShape::Circle({1.3F, 1.3F}, 0.2F));
  const ContactBody across(contacts, ContactShape::Circle({1.3F, -1.3F}, 0.2F));
  EXPECT_EQ(Sensed(contacts, sensor, ContactShape::Box({}, {4, 0.4F}, 45)), "E1");
  EXPECT_EQ(Sensed(contacts, sensor, ContactShape::Box({}, {4, 0.4F}, -45)), "L1 E2");
}

TEST(Contacts, FindsExactlyWhatOverlapsWhereverAndHoweverLarge) {
  Random random(7);
  const auto anywhere = [&] { return Vec2{random.Range(-70, 70), random.Range(-70, 70)}; };
  Contacts contacts;
  std::list<ContactBody> bodies;
  for (int i = 0; i < 400; ++i)
    bodies.emplace_back(contacts, ContactShape::Circle(anywhere(), random.Range(0.1F, 4)));
  for (const float radius : {0.2F, 0.2F, 3.F, 12.F, 45.F, 200.F}) {
    bodies.pop_front();
    for (ContactBody& body : bodies) body.MoveTo(anywhere());
    // Centred on the rim of the last body, so that even the smallest radius has something to find.
    const auto area =
        ContactShape::Circle(bodies.back().position() + Vec2{bodies.back().shape().reach.x, 0}, radius);
    std::vector<const ContactBody*> expected, found;
    for (const ContactBody& body : bodies)
      if (Length(body.position() - area.centre) < radius + body.shape().reach.x) expected.push_back(&body);
    // A fresh sensor has touched nothing yet, so no leaving bodies from the round before mix with
    // the found ones. The comparison is also by order: bodies must be reported as they were
    // created.
    ContactSensor sensor;
    for (const Contact contact : contacts.Sense(sensor, area)) found.push_back(contact.body);
    EXPECT_EQ(found, expected) << radius;
  }
}

}  // namespace
}  // namespace veyloran
