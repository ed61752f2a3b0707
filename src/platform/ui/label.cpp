/*
 * Lays out a text in its box and draws it letter by letter. What needs measurements, such as
 * TextSize, OffsetOf, Bounds and DrawLetters, goes through Fit, which caches a layout with the
 * font size that suits the box. Layout positions and widths are in ems and are multiplied by the
 * fitted size on use. Changed drops that cache and reports new bounds. Drawing stacks up to three
 * passes over the same letters: shadow, outline, then the face itself.
 */
#include "platform/ui/label.h"

#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {
namespace {

// In ems above the baseline.
constexpr float kMiddle = 0.38F;
constexpr float kTop = 0.85F;
constexpr float kBottom = -0.1F;

/// The serif face's hairlines would vanish at small sizes.
constexpr float kSerifWeight = 0.25F;
constexpr float kSlant = 0.2F;
constexpr float kMarkSize = 1.15F;
// Where wrapped text stops shrinking. Text on unwrapped lines may get smaller than this, since it
// is scaled straight to the width.
constexpr float kSmallestFont = 8;
constexpr int kLargestRaster = 200;

}  // namespace

std::string Label::PlainText() const {
  if (!rich_) return text_;
  std::u32string codes;
  // The layout's letters no longer hold the colour marks, so the plain text is put together from
  // them.
  for (const auto& letter : Fit().layout.letters) codes += letter.code;
  return EncodeUtf8(codes);
}

Label& Label::SetText(std::string_view text) {
  if (text != text_) {
    text_ = text;
    Changed();
  }
  return *this;
}

Label& Label::SetColor(Color color) {
  // Colours do not affect the fit, so the cached layout stays.
  top_ = color;
  bottom_.reset();
  return *this;
}

Label& Label::SetOutlineColor(Color color) {
  outlineColor_ = color;
  return *this;
}

Label& Label::SetFontSize(float size) {
  fontSize_ = size;
  Changed();
  return *this;
}

void Label::Changed() {
  fitted_.reset();
  BoundsChanged();
}

// The label must already have a parent here, because "width" is worked out against the parent's
// size. The typed characters \n in "text" become a line break; a "source" text is taken as it is.
bool Label::Set(const LayoutAttribute& attribute) {
  if (attribute == "text")
    SetText(ReplaceAll(attribute.text(), "\\n", "\n"));
  else if (attribute == "font")
    face_ = static_cast<Face>(attribute.Choice({"body", "serif", "sans"}));
  else if (attribute == "font-size")
    fontSize_ = attribute.Number();
  else if (attribute == "color")
    SetColor(attribute.Colour());
  else if (attribute == "fade-to")
    bottom_ = attribute.Colour();
  else if (attribute == "outline")
    outline_ = attribute.Number();
  else if (attribute == "outline-color")
    outlineColor_ = attribute.Colour();
  else if (attribute == "shadow")
    shadow_ = attribute.Pair();
  else if (attribute == "align")
    align_.x = attribute.Choice({"left", "center", "right"}) / 2.F;
  else if (attribute == "valign")
    align_.y = attribute.Choice({"top", "middle", "bottom"}) / 2.F;
  else if (attribute == "line-height")
    lineHeight_ = attribute.Number();
  else if (attribute == "slant")
    slant_ = attribute.Flag();
  else if (attribute == "wrap")
    wrap_ = attribute.Flag();
  else if (attribute == "rich")
    rich_ = attribute.Flag();
  else if (attribute == "width")
    SetSize({attribute.Pair(parent()->size()).x, size().y});
  else if (attribute == "source")
    SetText(stage().platform().assets.Text(attribute.text()));
  else
    return Node::Set(attribute);
  return true;
}

// Wrapped text is laid out again at one unit less until its height fits the box or the size is
// down to kSmallestFont. From 19 it tries 18, 17 and so on. The box is kept with the result, so a
// resized label is fitted anew even without a call to Changed.
const Label::Fitted& Label::Fit() const {
  const Vec2 box = size();
  if (fitted_ && fitted_->box == box) return *fitted_;
  for (float em = fontSize_;; em -= 1) {
    fitted_ = Fitted{TextLayout::Of(stage().platform().fonts, face_, text_, wrap_ ? box.x / em : 0, rich_),
                     em, box};
    const TextLayout& layout = fitted_->layout;
    // A text 10 ems wide in a box of 150 gets the size 15.
    if (!wrap_ && box.x > 0 && layout.width * em > box.x) fitted_->em = box.x / layout.width;
    // TextSize calls Fit again. That ends at once because fitted_ is already filled for this box,
    // so fitted_ must be set before this line.
    if (!wrap_ || box.y == 0 || TextSize().y <= box.y || em <= kSmallestFont) return *fitted_;
  }
}

Vec2 Label::TextSize() const {
  const Fitted& fitted = Fit();
  return Vec2{fitted.layout.width, lineHeight_ * fitted.layout.lineWidths.size()} * fitted.em;
}

// An index past the last letter gives the end of the last line, which is where a caret after the
// text belongs.
float Label::OffsetOf(size_t index) const {
  const Fitted& fitted = Fit();
  return fitted.em * (index < fitted.layout.letters.size() ? fitted.layout.letters[index].x
                                                           : fitted.layout.lineWidths.back());
}

Rect Label::Bounds() const {
  Rect box = Node::Bounds();
  const Vec2 needed = TextSize();
  // Without a width the box grows from the position by the alignment: at 0 it runs from 0 to the
  // text's width, at 0.5 half to each side. Height works likewise, with y running up.
  if (size().x == 0) box = {{-needed.x * align_.x, box.min.y}, {needed.x * (1 - align_.x), box.max.y}};
  if (size().y == 0) box = {{box.min.x, -needed.y * (1 - align_.y)}, {box.max.x, needed.y * align_.y}};
  return box;
}

void Label::DrawSelf(DrawList& list, const Paint& paint) {
  if (text_.empty()) return;
  // The shadow has the outline's thickness and colour. It goes first, so that the later passes
  // cover it.
  if (shadow_ != Vec2{}) DrawLetters(list, paint, outline_, shadow_, outlineColor_);
  if (outline_ > 0) DrawLetters(list, paint, outline_, {}, outlineColor_);
  DrawLetters(list, paint, face_ == Face::Serif ? kSerifWeight : 0, {}, std::nullopt);
}

void Label::DrawLetters(DrawList& list, const Paint& paint, float outline, Vec2 shift,
                        std::optional<Color> flat) const {
  const auto& [layout, em, fittedTo] = Fit();
  const Rect box = Bounds();
  // The spare height is shared out by the alignment. A text 40 high, centred in a box 100 high,
  // starts 30 below the top.
  const float top = box.max.y - (box.size().y - TextSize().y) * align_.y;
  const int pixels = std::clamp(static_cast<int>(std::lround(em * paint.restScale)), 1, kLargestRaster);
  // Turns layout units into raster pixels: a size of 20 at a rest scale of 1.5 is rastered at 30
  // pixels, so 1.5 to the unit.
  const float pixelsAUnit = pixels / em;

  // Text at rest is drawn pixel for pixel, which keeps it sharp.
  const Transform& place = paint.transform;
  const bool atRest = place.x.y == 0 && std::abs(place.x.x * em - pixels) <= 0.51F &&
                      std::abs(place.y.y * em + pixels) <= 0.51F;
  Paint letterPaint = paint;
  letterPaint.transform =
      atRest ? Transform{{1, 0}, {0, -1}} : Transform{place.x / pixelsAUnit, place.y / pixelsAUnit};
  // Leaning the upward axis along the line shifts the letters' tops and leaves the baseline in
  // place.
  if (slant_) letterPaint.transform.y += letterPaint.transform.x * kSlant;

  Fonts& fonts = stage().platform().fonts;
  for (const TextLayout::Letter& letter : layout.letters) {
    if (letter.code <= U' ') continue;
    const float left = box.min.x + (box.size().x - layout.lineWidths[letter.line] * em) * align_.x;
    const float middle = top - (letter.line + 0.5F) * lineHeight_ * em;
    if (letter.mark) {
      // A picture has no outline or shadow of its own, so it is drawn once, over them.
      const Picture* mark = flat ? nullptr : stage().platform().assets.GetPicture(kMark);
      const Vec2 centre{left + (letter.x + letter.advance / 2) * em, middle};
      if (mark != nullptr) list.Draw(paint, *mark, Rect::Around(centre, Vec2{kMarkSize * em}), Color{});
      continue;
    }
    const Vec2 pen = place(shift + Vec2{left + letter.x * em, middle - kMiddle * em});
    // The pen is a single point of the letter, so the clip box is widened by two ems to keep
    // letters that reach in from outside.
    if (!list.clip.box.Grown(2 * Length(place.y) * em).Contains(pen)) continue;
    const Glyph& glyph = fonts.Rasterise(face_, letter.code, pixels, outline * pixelsAUnit);
    if (glyph.sheet == nullptr) continue;
    letterPaint.transform.origin = atRest ? Vec2{std::round(pen.x), std::round(pen.y)} : pen;
    const auto colorAt = [&](float y) {
      // The pass's flat colour comes before the letter's own, and that before the gradient, so
      // marks in a rich text do not colour its shadow or outline.
      if (flat || letter.color || !bottom_) return flat.value_or(letter.color.value_or(top_));
      return Lerp(*bottom_, top_, std::clamp((y / pixels - kBottom) / (kTop - kBottom), 0.F, 1.F));
    };
    list.Quad(letterPaint, {glyph.sheet}, glyph.box, glyph.uv, colorAt(glyph.box.max.y),
              colorAt(glyph.box.min.y));
  }
}

}  // namespace veyloran
