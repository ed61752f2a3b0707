#pragma once

#include <functional>

#include "minigame/rules/field.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/node.h"

namespace veyloran {
class Assets;
class Label;
}  // namespace veyloran

namespace veyloran::minigame {

/// The field's pictures, looked up once.
class FieldArt {
  const Picture* Get(std::string_view name) const;
  const Assets& assets_;

 public:
  explicit FieldArt(const Assets& assets);

  const Picture *ground = Get("ground"), *plaza = Get("plaza"), *post = Get("post"), *gate = Get("gate");
  const std::array<const Picture*, 3> plants{Get("tuft"), Get("flowers"), Get("stones")};
  const std::array<const Picture*, 2> trees{Get("peach"), Get("pine")};
  const Picture *dot = Get("dot"), *ring = Get("ring"), *sigil = Get("sigil"), *chevrons = Get("chevrons");
  const Picture *bolt = Get("bolt"), *blade = Get("blade"), *disc = Get("disc"), *strike = Get("weapon-3");
  const Picture *crystals = Get("crystals"), *frost = Get("frost"), *shield = Get("shield");
  const Picture *bell = Get("skill-0"), *gust = Get("gust"), *gem = Get("gem");
  const Picture *spark = Get("spark"), *puff = Get("puff"), *claws = Get("claws");
  const Picture *orb = Get("orb"), *meteor = Get("meteor"), *burst = Get("burst"), *scythe = Get("scythe");
  std::array<const Picture*, EnemyMove::kLooks> AllEnemy{};
};

/// How a picture is put down.
struct Stroke {
  Color color{};
  float alpha = 1;
  float degrees = 0;
  Vec2 stretch{1, 1};
  bool additive = false;
};

/// Draws at places of the field, in field units, straight into a frame's draw list.
class Brush {
 public:
  Brush(DrawList& list, const Paint& paint, const Field& field) : list_(list), paint_(paint), field_(field) {}

  /// The part of the field that is on the screen.
  Rect view() const { return Rect::Around(field_.player(), kScreenSize / kFieldUnit); }
  bool Sees(Vec2 at, float reach) const { return view().Grown(reach).Contains(at); }

  /// Draws a picture `width` wide about `at`.
  void Put(const Picture* picture, Vec2 at, float width, const Stroke& stroke = {});
  void Fill(const Rect& area, Color color);
  /// Prints with a label that is itself not shown.
  void Print(Label& style, std::string_view text, Vec2 at, float alpha = 1);

 private:
  Paint At(Vec2 at, float degrees, Vec2 scale, float alpha) const;

  DrawList& list_;
  Paint paint_;
  const Field& field_;
};

/// `<canvas/>`: one node for a crowd.
class Canvas : public Node {
 public:
  using Node::Node;
  std::function<void(DrawList&, const Paint&)> draw;

 protected:
  void DrawSelf(DrawList& list, const Paint& paint) override {
    if (draw) draw(list, paint);
  }
};

}  // namespace veyloran::minigame
