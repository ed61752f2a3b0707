/*
 * Scatters the scenery once, in the constructor, and draws it from two stored lists afterwards.
 * Plants lie flat and go under the woods' shade, while trees and fence posts stand and go over it,
 * so `Draw` keeps a fixed order from the ground up. The art is held by reference and must outlive
 * the meadow.
 */
#include "minigame/view/meadow.h"

namespace veyloran::minigame {
namespace {

constexpr float kTile = 5;
constexpr float kPlazaWidth = 7;
constexpr float kPropSpacing = 2.4F;
constexpr int kPostsASide = 14;
constexpr Color kWoodsShade = Color::Rgb(0x1c1448, 110);
constexpr Color kDusk = Color::Rgb(0x9088c0);
constexpr Color kRope = Color::Rgb(0xd8a848);

Rect Fence() { return Rect::Around({}, kWorldReach / kFieldUnit * 2.F).Grown(0.55F); }
/// All that the screen can ever show.
Rect Everything() { return Rect::Around({}, (kWorldReach * 2.F + kScreenSize) / kFieldUnit).Grown(1); }

/// The four strips between two boxes, one inside the other.
void FillBetween(Brush& brush, const Rect& outer, const Rect& inner, Color color) {
  // The first two strips take the full width and the other two only the inner height, so a
  // translucent colour is never laid twice at the corners.
  brush.Fill({outer.min, {outer.max.x, inner.min.y}}, color);
  brush.Fill({{outer.min.x, inner.max.y}, outer.max}, color);
  brush.Fill({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
  brush.Fill({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, color);
}

}  // namespace

Meadow::Meadow(const FieldArt& art) : art_(art) {
  Random random(1);  // the same meadow every time
  const Rect fence = Fence();
  const Rect all = Everything();
  for (float y = all.min.y; y < all.max.y; y += kPropSpacing) {
    for (float x = all.min.x; x < all.max.x; x += kPropSpacing) {
      // The numbers are drawn in a fixed order, so one more or one fewer draw here changes every
      // prop that follows.
      const Vec2 at{x + random.Range(-0.9F, 0.9F), y + random.Range(-0.9F, 0.9F)};
      const float scale = random.Range(0.8F, 1.15F) * RandomSign(random);
      // Trees start 1.5 beyond the fence. Nearer spots get plants, but only from 7 * 0.62 = 4.34
      // off the origin, which keeps them clear of the plaza's half width of 3.5.
      if (!fence.Grown(1.5F).Contains(at))
        standing_.push_back({art.trees[random.Next(2)], at, scale, kDusk});
      else if (Length(at) > kPlazaWidth * 0.62F)
        plants_.push_back({art.plants[random.Weighted(std::array{3, 2, 1})], at, scale});
    }
  }
  // Both ends count: 14 gaps need 15 posts.
  for (int i = 0; i <= kPostsASide; ++i) {
    const Vec2 along = Lerp(fence.min, fence.max, static_cast<float>(i) / kPostsASide);
    for (const Vec2 at :
         {Vec2{along.x, fence.min.y}, {along.x, fence.max.y}, {fence.min.x, along.y}, {fence.max.x, along.y}})
      standing_.push_back({art.post, at, 1});
  }
  std::ranges::stable_sort(standing_, std::greater(), [](const Prop& prop) { return prop.at.y; });
}

void Meadow::Draw(Brush& brush) const {
  const Rect view = brush.view();
  // Tiles are centred on multiples of `kTile`, so rounding finds the one under the view's edge: -7
  // gives -1, which covers -7.5 to -2.5. Each is drawn slightly larger than its spacing to hide
  // seams.
  for (float row = std::round(view.min.y / kTile); row <= std::round(view.max.y / kTile); ++row)
    for (float column = std::round(view.min.x / kTile); column <= std::round(view.max.x / kTile); ++column)
      brush.Put(art_.ground, Vec2{column, row} * kTile, kTile + 1 / kFieldUnit);
  brush.Put(art_.plaza, {}, kPlazaWidth);
  DrawProps(brush, plants_);
  FillBetween(brush, Everything(), Fence(), kWoodsShade);
  FillBetween(brush, Fence().Grown(0.025F), Fence().Grown(-0.025F), kRope);
  DrawProps(brush, standing_);
}

void Meadow::DrawProps(Brush& brush, const std::vector<Prop>& props) {
  for (const auto& [picture, at, scale, tint] : props)
    if (picture != nullptr)
      brush.Put(picture, at, picture->size.x / kFieldUnit,
                {.color = tint, .stretch = {scale, std::abs(scale)}});
}

}  // namespace veyloran::minigame
