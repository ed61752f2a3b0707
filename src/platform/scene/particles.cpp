/*
 * Runs and draws a swarm of short-lived copies of one picture. The frame callback ages and moves
 * them, drops those whose life is over and then adds the births that the rate has earned; drawing
 * only reads that state. The same step is used to run slow scenery ahead when the node is built.
 */
#include "platform/scene/particles.h"

#include "platform/platform.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/layout_attribute.h"
#include "platform/scene/stage.h"

namespace veyloran {

Particles::Particles(Stage& stage) : Node(stage) {
  OnFrame([this](float seconds) { Advance(seconds); });
}

bool Particles::Set(const LayoutAttribute& attribute) {
  if (attribute == "picture")
    picture_ = stage().platform().assets.GetPicture(attribute.text());
  else if (attribute == "rate")
    rate_ = attribute.Number();
  else if (attribute == "burst")
    burst_ = attribute.Whole();
  else if (attribute == "gravity")
    gravity_ = attribute.Pair();
  else if (attribute == "growth")
    growth_ = attribute.Number();
  else if (attribute == "life")
    life_ = attribute.Pair();
  else if (attribute == "speed")
    speed_ = attribute.Pair();
  else if (attribute == "angle")
    angle_ = attribute.Pair();
  else if (attribute == "grain")
    grain_ = attribute.Pair();
  else if (attribute == "spin")
    spin_ = attribute.Pair();
  else
    return Node::Set(attribute);
  return true;
}

void Particles::Built() {
  // Slow scenery starts as if it had been drifting all along.
  constexpr float kSceneryLife = 3;
  constexpr float kStep = 0.5F;
  // A range of lives that reaches 3 seconds is run ahead for its longest life: with life_.y at 4
  // that makes 8 steps, and at a rate of 2 each step bears one particle. Shorter lives skip the
  // loop.
  for (int step = 0; life_.y >= kSceneryLife && step < life_.y / kStep; ++step) Advance(kStep);
  Burst(burst_);
}

void Particles::Burst(int count) {
  Random& random = stage().random();
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  for (int i = 0; i < count; ++i) {
    // Births spread over the node's box about its centre. When the spin range is zero the turn
    // starts at 0 too, so pictures that do not spin stay upright.
    particles_.push_back({size() * Vec2{within({-0.5F, 0.5F}), within({-0.5F, 0.5F})},
                          Direction(within(angle_)) * within(speed_), within(grain_),
                          spin_ == Vec2{} ? 0 : within({0, 360}), within(spin_), within(life_)});
  }
}

void Particles::Advance(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity_ * seconds;
    particle.position += particle.velocity * seconds;
    particle.turn += particle.spin * seconds;
  }
  // Comes before the births, so a particle born in this step is not aged until the next.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Fractions of a birth carry over: at a rate of 10 and frames of 0.016 s, owed_ grows by 0.16 a
  // frame, reaches 1.12 in the seventh, bears one particle and keeps 0.12.
  owed_ += rate_ * seconds;
  Burst(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
}

void Particles::DrawSelf(DrawList& list, const Paint& paint) {
  if (picture_ == nullptr) return;
  Paint own = paint;
  own.restScale *= grain_.y;
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    // Fades in over the first tenth of the life and out over the last 40 percent: alpha is 0.5
    // both at t = 0.05 and at t = 0.8.
    const float alpha = std::clamp(std::min(t * 10, (1 - t) * 2.5F), 0.F, 1.F);
    own.transform = paint.transform * Transform::Of(particle.position, particle.turn,
                                                    Vec2(particle.scale * std::lerp(1.F, growth_, t)));
    list.Draw(own, *picture_, Rect::Around({}, picture_->size),
              {.a = static_cast<std::uint8_t>(255 * alpha)});
  }
}

}  // namespace veyloran
