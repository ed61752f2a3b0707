#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/picture.h"

namespace veyloran {

/// Sparks, petals and motes: copies of one picture, born anywhere within the node's size, that fade in and
/// out.
class Particles : public Node {
 public:
  explicit Particles(Stage& stage);

  void Burst(int count);
  bool Set(const LayoutAttribute& attribute) override;
  void Built() override;

 protected:
  void DrawSelf(DrawList& list, const Paint& paint) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float scale;
    float turn;
    float spin;
    float life;
    float age = 0;
  };

  void Advance(float seconds);

  const Picture* picture_ = nullptr;
  float rate_ = 0;  ///< births a second
  int burst_ = 0;   ///< births at the start
  Vec2 gravity_{};
  float growth_ = 1;  ///< size at death against size at birth
  // Each particle draws these from x to y.
  Vec2 life_{1, 1};
  Vec2 speed_{};
  Vec2 angle_{0, 360};
  Vec2 grain_{1, 1};
  Vec2 spin_{};
  float owed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace veyloran
