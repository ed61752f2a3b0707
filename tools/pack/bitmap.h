#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veyloran::pack {

/// A rectangle of pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
};

/// Premultiplied ARGB pixels, row after row; a new bitmap is transparent.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : w(width), h(height), pixels(static_cast<std::size_t>(width * height)) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * w + x)]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }

  bool Opaque() const;
  /// The smallest box round everything visible.
  Box VisibleBox() const;
  Bitmap Cropped(Box box) const;
  /// Rounds opaque pixels to six bits a colour.
  void Coarsen();

  /// Lends a drawing context on these pixels.
  void Draw(const std::function<void(cairo_t*)>& draw);
  /// Paints these pixels into another bitmap's context, their top left at `x`, `y`.
  void PaintOn(cairo_t* target, double x, double y) const;

  /// With straight alpha.
  std::string Png() const;
  std::string Jpeg() const;

  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace veyloran::pack
