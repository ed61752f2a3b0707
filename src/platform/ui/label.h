#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "platform/scene/node.h"
#include "platform/ui/text_layout.h"

namespace veyloran {

/// A text. Without a width, its position is the point it is aligned to. With one it shrinks to fit, or wraps.
/// The "&" of an amount, as in "&30", shows as the advert mark, a picture the size of the text.
class Label : public Node {
 public:
  static constexpr std::string_view kMark = "ui/advert-mark";

  using Node::Node;

  const std::string& text() const { return text_; }
  /// The text as the player reads it, without colour marks.
  std::string PlainText() const;
  Label& SetText(std::string_view text);
  Label& SetText(std::integral auto number) { return SetText(std::to_string(number)); }
  /// One colour, in place of any gradient.
  Label& SetColor(Color color);
  Label& SetOutlineColor(Color color);
  Label& SetFontSize(float size);
  /// The room that the text itself takes.
  Vec2 TextSize() const;
  /// How far from the start of its line the letter at `index` begins.
  float OffsetOf(size_t index) const;

  Rect Bounds() const override;
  bool Set(const LayoutAttribute& attribute) override;

 protected:
  void DrawSelf(DrawList& list, const Paint& paint) override;

 private:
  struct Fitted {
    TextLayout layout;
    float em;  ///< the font size after shrinking
    Vec2 box;  ///< the size it was fitted to
  };

  const Fitted& Fit() const;
  void Changed();
  void DrawLetters(DrawList& list, const Paint& paint, float outline, Vec2 shift,
                   std::optional<Color> flat) const;

  std::string text_;
  Face face_ = Face::Body;
  float fontSize_ = 19;
  float lineHeight_ = 1.35F;  ///< in ems
  Vec2 align_{0.5F, 0.5F};    ///< 0 is left or top, 1 right or bottom
  Color top_ = Color::Rgb(0x5c3a20);
  std::optional<Color> bottom_;
  Color outlineColor_ = Color::Rgb(0x2b172b);
  float outline_ = 0;
  Vec2 shadow_{};
  bool slant_ = false;
  bool wrap_ = false;
  bool rich_ = false;
  mutable std::optional<Fitted> fitted_;
};

}  // namespace veyloran
