/*
 * Turns pictures and shaded rectangles into triangles in window pixels, clips them and gathers
 * them into batches by texture. Begin must run first in a frame, because it sets the screen, the
 * clip and the cleared grid that the rest relies on. Pictures, sliced or whole, go through Quad,
 * which drops, passes or cuts each shape; Add then appends it to the batch that BatchFor picks
 * from a coarse grid of what was drawn where.
 */
#include "platform/scene/draw_list.h"

namespace veyloran {
namespace {

constexpr int kColumns = 160;
constexpr int kRows = 90;

/// Cuts away what lies to one side of the line from `a` to `b`: the side that `inside` is not on.
void Cut(std::vector<Vertex>& polygon, Vec2 a, Vec2 b, Vec2 inside) {
  // Depth is positive on the side that is kept. From (0, 0) to (10, 0) the normal is (0, 10); an
  // inside at (5, -3) then has depth -30, so the normal flips.
  Vec2 normal{a.y - b.y, b.x - a.x};
  const auto depth = [&](Vec2 p) { return (p.x - a.x) * normal.x + (p.y - a.y) * normal.y; };
  if (depth(inside) < 0) normal = -normal;
  if (std::ranges::all_of(polygon, [&](const Vertex& v) { return depth(v.position) >= 0; })) return;
  std::vector<Vertex> kept;
  kept.reserve(polygon.size() + 1);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = depth(from.position);
    const float toDepth = depth(to.position);
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // The signs differ, so the divisor is never zero: depths 6 and -2 cross at 6 / 8 = 0.75 of
      // the way.
      const float t = fromDepth / (fromDepth - toDepth);
      kept.push_back(
          {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
    }
  }
  polygon = std::move(kept);
}

void CutTo(std::vector<Vertex>& polygon, std::span<const Vec2> convex) {
  Vec2 inside{};
  // The mean of the corners lies inside a convex polygon, so they may run either way round.
  for (const Vec2 corner : convex) inside += corner / static_cast<float>(convex.size());
  for (size_t i = 0; i < convex.size(); ++i) Cut(polygon, convex[i], convex[(i + 1) % convex.size()], inside);
}

TextureKey TextureOf(const Paint& paint, const Picture& picture, float scale) {
  // The effects share one tall page in order to be drawn together, which smaller copies would undo.
  constexpr float kTallestHalvedPage = 2048;
  if (picture.sheet->size.y > kTallestHalvedPage) return {picture.sheet, 0, paint.grey};
  // restScale leaves out passing animation, so a brief zoom does not switch textures. A density of
  // 2 at a combined scale of 0.5 gives 4 texels a pixel and one halving.
  const float texelsAPixel = picture.density / (paint.restScale * scale);
  return {picture.sheet, texelsAPixel > 5.2F ? 2 : texelsAPixel > 2.6F ? 1 : 0, paint.grey};
}

}  // namespace

Color Paint::Blend(Color color) const {
  color = (grey ? color.Grey() : color) * tint;
  // Multiplying the colour by its own alpha premultiplies it; the last factor keeps the alpha or
  // clears it for additive light.
  return color * Color{color.a, color.a, color.a, static_cast<std::uint8_t>(additive ? 0 : 255)};
}

Transform ScreenToWindow(Vec2 pixels) {
  // The smaller ratio fits the whole screen into the window, and the negative y scale turns y up
  // into the window's y down.
  const float scale = std::min(pixels.x / kScreenSize.x, pixels.y / kScreenSize.y);
  return Transform::Of({std::floor(pixels.x / 2), std::floor(pixels.y / 2)}, 0, {scale, -scale});
}

Paint DrawList::Begin(Vec2 pixels) {
  const Transform transform = ScreenToWindow(pixels);
  screen_ = transform(Rect::Around({}, kScreenSize));
  clip = {screen_};
  // Old batches stay allocated and are emptied when BatchFor takes them again.
  used_ = 0;
  topBatch_.assign(kColumns * kRows, 0);
  return {transform, transform.x.x};
}

void DrawList::Quad(const Paint& paint, TextureKey texture, const Rect& area, const Rect& uv, Color top,
                    Color bottom) {
  const Transform& place = paint.transform;
  const Color upper = paint.Blend(top);
  const Color lower = top == bottom ? upper : paint.Blend(bottom);
  const std::array<Vertex, 4> corners{{{place({area.min.x, area.max.y}), upper, uv.min},
                                       {place(area.max), upper, {uv.max.x, uv.min.y}},
                                       {place({area.max.x, area.min.y}), lower, uv.max},
                                       {place(area.min), lower, {uv.min.x, uv.max.y}}}};
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
  const Rect& box = clip.box;
  if (box.empty() || !box.Overlaps(bounds)) return;
  // The box is convex, so if it holds both extremes of the bounds nothing needs cutting.
  if (clip.mask.empty() && box.Contains(bounds.min) && box.Contains(bounds.max))
    return Add(texture, corners, bounds);

  std::vector<Vertex> polygon(corners.begin(), corners.end());
  CutTo(polygon, std::array{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}});
  CutTo(polygon, clip.mask);
  // A shape that is cut away has fewer than three corners left. The mask does not narrow the
  // bounds, which can only cost an extra batch, not the order.
  if (polygon.size() >= 3) Add(texture, polygon, bounds.Intersection(box));
}

void DrawList::Draw(const Paint& paint, const Picture& picture, const Rect& area, Color color) {
  const Vec2 scale = area.size() / picture.size;
  const Rect drawn{area.centre() + picture.drawn.min * scale, area.centre() + picture.drawn.max * scale};
  // The larger of the two scales decides, so that the axis shrunk less stays sharp.
  Quad(paint, TextureOf(paint, picture, std::max(scale.x, scale.y)), drawn, picture.uv, color, color);
}

void DrawList::DrawSliced(const Paint& paint, const Picture& picture, const Rect& area, Color color) {
  const auto [left, top, right, bottom] = picture.slice;
  // Without upper and lower borders the whole picture follows the height, and only its middle stretches.
  const Vec2 size = area.size();
  // Borders shrink only when they do not fit: 20 + 20 in a height of 30 gives 0.75.
  float scale = top + bottom == 0 ? size.y / picture.size.y : std::min(1.F, size.y / (top + bottom));
  if (left + right > 0) scale = std::min(scale, size.x / (left + right));
  const Vec2 uvAUnit = picture.uv.size() / picture.size;
  const Rect& uv = picture.uv;
  const std::array xs{area.min.x, area.min.x + left * scale, area.max.x - right * scale, area.max.x};
  const std::array ys{area.max.y, area.max.y - top * scale, area.min.y + bottom * scale, area.min.y};
  const std::array us{uv.min.x, uv.min.x + left * uvAUnit.x, uv.max.x - right * uvAUnit.x, uv.max.x};
  const std::array vs{uv.min.y, uv.min.y + top * uvAUnit.y, uv.max.y - bottom * uvAUnit.y, uv.max.y};
  const TextureKey texture = TextureOf(paint, picture, scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
      if (!cell.empty())
        Quad(paint, texture, cell, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color, color);
    }
  }
}

void DrawList::Add(TextureKey texture, std::span<const Vertex> polygon, const Rect& bounds) {
  Batch& batch = batches_[BatchFor(texture, bounds)];
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  // The fan around the first corner needs a convex polygon: five corners give 0 1 2, 0 2 3 and 0 3
  // 4.
  for (int corner = 2; corner < std::ssize(polygon); ++corner) {
    batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
  }
}

// A shape may join any batch of its texture that is not drawn before something the shape covers.
size_t DrawList::BatchFor(TextureKey texture, const Rect& bounds) {
  const Vec2 cellsAPixel = Vec2{kColumns, kRows} / screen_.size();
  const Vec2 from = (bounds.min - screen_.min) * cellsAPixel;
  const Vec2 to = (bounds.max - screen_.min) * cellsAPixel;
  const int left = std::clamp(static_cast<int>(from.x), 0, kColumns - 1);
  const int right = std::clamp(static_cast<int>(to.x), left, kColumns - 1) + 1;
  const int top = std::clamp(static_cast<int>(from.y), 0, kRows - 1);
  const int bottom = std::clamp(static_cast<int>(to.y), top, kRows - 1) + 1;

  // The search starts at the highest batch in the covered cells. With 2 and 5 there it starts at
  // 5, as a shape added to 5 still comes after what that batch holds.
  std::uint16_t index = 0;
  for (int row = top; row < bottom; ++row) {
    const std::uint16_t* cells = topBatch_.data() + row * kColumns;
    for (int column = left; column < right; ++column) index = cells[column] > index ? cells[column] : index;
  }
  while (index < used_ && batches_[index].texture != texture) ++index;
  if (index == used_) {
    if (used_++ == batches_.size()) batches_.emplace_back();
    batches_[index].texture = texture;
    batches_[index].vertices.clear();
    batches_[index].indices.clear();
  }
  // The index is at least as high as those found here, so a cell's number only rises during a
  // frame.
  for (int row = top; row < bottom; ++row)
    std::fill_n(topBatch_.data() + row * kColumns + left, right - left, index);
  return index;
}

}  // namespace veyloran
