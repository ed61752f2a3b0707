#pragma once

#include <span>
#include <vector>

#include "platform/scene/picture.h"

namespace veyloran {

/// Which pixels a batch is drawn with. No sheet means plain colour.
struct TextureKey {
  const Sheet* sheet = nullptr;
  int halvings = 0;  ///< a picture drawn much smaller than it is comes from a smaller copy
  bool grey = false;

  auto operator<=>(const TextureKey&) const = default;
};

struct Vertex {
  Vec2 position;  ///< in pixels, y down
  Color color;    ///< premultiplied; alpha 0 with some colour adds light
  Vec2 uv;
};

/// What a node inherits from its ancestors when it is drawn.
struct Paint {
  Transform transform;  ///< to pixels
  float restScale = 1;  ///< pixels a unit, leaving out passing animation
  Color tint;
  bool grey = false;
  bool additive = false;

  /// `color` as a vertex takes it.
  Color Blend(Color color) const;
};

/// A frame as triangles, already clipped and gathered into as few batches as their overlaps allow.
class DrawList {
 public:
  struct Batch {
    TextureKey texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  /// Nothing is drawn outside `box`, nor outside `mask`, a convex polygon, when there is one.
  struct Clip {
    Rect box;
    std::span<const Vec2> mask;
  };

  /// Starts a frame in a window of that size and gives the paint of the letterboxed screen.
  Paint Begin(Vec2 pixels);
  std::span<const Batch> batches() const { return {batches_.data(), used_}; }
  /// Where the letterboxed screen lies in the window, in pixels.
  const Rect& screen() const { return screen_; }

  /// Draws the part `uv` of a texture over `area`, shaded from `top` to `bottom`.
  void Quad(const Paint& paint, TextureKey texture, const Rect& area, const Rect& uv, Color top,
            Color bottom);
  /// Draws a whole picture scaled to `area`.
  void Draw(const Paint& paint, const Picture& picture, const Rect& area, Color color);
  /// Draws a picture whose borders keep their shape.
  void DrawSliced(const Paint& paint, const Picture& picture, const Rect& area, Color color);

  Clip clip;

 private:
  void Add(TextureKey texture, std::span<const Vertex> polygon, const Rect& bounds);
  size_t BatchFor(TextureKey texture, const Rect& bounds);

  std::vector<Batch> batches_;
  size_t used_ = 0;
  Rect screen_;
  std::vector<std::uint16_t> topBatch_;  ///< for each cell of the screen, the last batch that touches it
};

/// From layout units to the pixels of a window, letterboxed.
Transform ScreenToWindow(Vec2 pixels);

}  // namespace veyloran
