#pragma once

#include "minigame/view/brush.h"

namespace veyloran::minigame {

/// The scenery: a meadow with a plaza at the origin, fenced where the player's reach ends, and woods beyond.
class Meadow {
 public:
  explicit Meadow(const FieldArt& art);
  void Draw(Brush& brush) const;

 private:
  struct Prop {
    const Picture* picture;
    Vec2 at;
    float scale;  ///< negative mirrors
    Color tint{};
  };
  static void DrawProps(Brush& brush, const std::vector<Prop>& props);

  const FieldArt& art_;
  std::vector<Prop> plants_;
  std::vector<Prop> standing_;  ///< from back to front
};

}  // namespace veyloran::minigame
