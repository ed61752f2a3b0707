#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/geometry.h"

namespace veyloran {

/// Pixels with premultiplied alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

/// A page of pictures or glyphs. The renderer asks for its pixels when it first draws from it.
struct Sheet {
  Vec2 size{};                   ///< in pixels
  std::function<Bitmap()> load;  ///< an empty bitmap when it cannot be read
  int revision = 0;              ///< rises whenever the pixels change
};

/// One drawing on a sheet.
struct Picture {
  const Sheet* sheet = nullptr;
  Rect uv;                       ///< `min` is the top left corner on the sheet
  Vec2 size{};                   ///< before its clear margins were trimmed
  Rect drawn;                    ///< what is left of it, about its centre
  float density = 1;             ///< pixels a unit
  std::array<float, 4> slice{};  ///< the left, top, right and bottom borders that do not stretch

  bool sliced() const { return slice[0] + slice[1] + slice[2] + slice[3] > 0; }
};

}  // namespace veyloran
