#pragma once

#include <string_view>

#include "platform/scene/node.h"
#include "platform/scene/picture.h"

namespace veyloran {

/// A picture, or a plain colour. Without a size of its own it takes the picture's. A nine-slice picture fills
/// the size; any other keeps its shape inside it.
class Image : public Node {
 public:
  using Node::Node;

  /// An empty id shows no picture.
  Image& SetPicture(std::string_view id);
  /// Multiplies the picture alone, not the children.
  Image& SetColor(Color color);
  /// Shows only that much of it, from 0 to 1.
  Image& SetFill(float fill);
  float fill() const { return fill_; }

  bool Set(const LayoutAttribute& attribute) override;

 protected:
  void DrawSelf(DrawList& list, const Paint& paint) override { DrawPicture(list, paint, picture_); }
  void DrawPicture(DrawList& list, const Paint& paint, const Picture* picture) const;
  const Picture* PictureNamed(std::string_view id) const;

  const Picture* picture_ = nullptr;

 private:
  enum class Filling { Rightward, Upward, Clockwise };

  void DrawArea(DrawList& list, const Paint& paint, const Picture* picture, Rect area) const;

  Color color_;
  float fill_ = 1;
  Filling filling_ = Filling::Rightward;
  bool plain_ = false;  ///< a coloured box when there is no picture
  bool stretch_ = false;
  Vec2 naturalSize_{};
};

}  // namespace veyloran
