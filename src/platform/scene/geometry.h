/*
 * Supplies the plane geometry and colour arithmetic that layout, drawing and hit testing share.
 * Boxes are axis-aligned, while a transform can also turn, scale and mirror. Transforms chain by
 * multiplication to carry a point outward from an inner space, and an inverse brings it back.
 * Everything is a small value that returns new values and shares no state.
 */
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace veyloran {

/// In layout units unless said otherwise: 1280 × 720, origin at the centre, y up.
using Vec2 = glm::vec2;

inline constexpr Vec2 kScreenSize{1280, 720};

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}
/// Degrees counter-clockwise from the x axis, from -180 to 180.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }

// With y up, min is the lower left corner and max the upper right. Nothing forces that order:
// intersecting x ranges 0 to 10 and 20 to 30 leaves min 20 and max 10, which empty() reports.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.F; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // Points on the edge count as inside, whereas in Overlaps boxes that merely touch do not meet.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return r.max.x > min.x && r.min.x < max.x && r.max.y > min.y && r.min.y < max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
            {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  // Grows the box just enough to take in p. Start from a box round a real point, because a default
  // Rect already holds the origin.
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

/// Where a node's axes and origin lie in another space.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  /// Scales, then turns counter-clockwise, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The second axis is the first turned a quarter circle, and each is stretched by its own
    // scale. At 90 degrees with scale (2, 3), x becomes (0, 2) and y becomes (-3, 0).
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }
  Vec2 Turn(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 operator()(Vec2 p) const { return Turn(p) + origin; }
  /// The upright box round the transformed `r`.
  Rect operator()(const Rect& r) const {
    // A turn can make any corner the outermost one, so all four are taken in, starting from one of
    // them.
    const Vec2 first = (*this)(r.min);
    return Rect{first, first}
        .Including((*this)(r.max))
        .Including((*this)({r.min.x, r.max.y}))
        .Including((*this)({r.max.x, r.min.y}));
  }
  // The right-hand transform applies first, so outer * inner takes a point of the inner space all
  // the way out.
  Transform operator*(const Transform& inner) const {
    return {Turn(inner.x), Turn(inner.y), (*this)(inner.origin)};
  }
  Transform Inverse() const {
    // The signed factor by which areas grow, negative when the transform mirrors.
    const float area = x.x * y.y - x.y * y.x;
    Transform inverse{Vec2{y.y, -x.y} / area, Vec2{-y.x, x.x} / area};
    inverse.origin = -inverse.Turn(origin);
    return inverse;
  }
};

inline bool PolygonContains(std::span<const Vec2> corners, Vec2 p) {
  bool inside = false;
  // Counts the edges crossed by a ray from p towards positive x; an odd number means inside. With
  // no corners the loop does not run and the answer is false.
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[j];
    // The first test passes only edges whose ends lie on different sides of p.y, so the division
    // never meets a level edge and a shared corner is not counted twice.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
    // Each cast keeps the low byte, so 0xFFC040 gives 255, 192 and 64.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
  }
  Color operator*(Color other) const {
    // Treats 255 as one: 200 times 128 gives 25600 / 255, cut down to 100, and white leaves a
    // colour as it was.
    const auto times = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
  }
  Color Grey() const {
    // The weights add up to 256, so the shift by 8 divides them out and white stays 255.
    const auto grey = static_cast<std::uint8_t>((r * 77 + g * 150 + b * 29) >> 8);
    return {grey, grey, grey, a};
  }
  bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float t) {
  const auto mix = [t](float p, float q) {
    // The clamp keeps a t outside 0 to 1 from overflowing the byte. Fractions are cut off, so
    // halfway from 0 to 255 is 127.
    return static_cast<std::uint8_t>(std::clamp(p + (q - p) * t, 0.F, 255.F));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace veyloran
