/*
 * Draws a picture or a plain coloured box, whole or filled in part. A partial fill works by
 * clipping: the list's clip is narrowed to the filled share, the area is drawn through it and the
 * outer clip is put back for whatever is drawn next. The area itself becomes a flat quad, a
 * nine-slice or a picture scaled to fit.
 */
#include "platform/ui/image.h"

#include "platform/platform.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {

const Picture* Image::PictureNamed(std::string_view id) const {
  return id.empty() ? nullptr : stage().platform().assets.GetPicture(id);
}

Image& Image::SetPicture(std::string_view id) {
  picture_ = PictureNamed(id);
  // naturalSize_ holds the last size taken from a picture, so a match means that no other size has
  // been set since. A node that took 40 by 40 from its picture follows the next picture to 60 by
  // 20, but one set to 100 by 100 keeps that.
  if (picture_ != nullptr && size() == naturalSize_) SetSize(naturalSize_ = picture_->size);
  return *this;
}

Image& Image::SetColor(Color color) {
  color_ = color;
  return *this;
}

Image& Image::SetFill(float fill) {
  // NaN fails the comparison as negative numbers do, so both end as 0 and draw nothing.
  fill_ = fill > 0 ? std::min(fill, 1.F) : 0;
  return *this;
}

bool Image::Set(const LayoutAttribute& attribute) {
  if (attribute == "picture")
    SetPicture(attribute.text());
  else if (attribute == "color" || attribute == "paint")
    SetColor(attribute.Colour());
  else if (attribute == "fill")
    SetFill(attribute.Number());
  else if (attribute == "filling")
    filling_ = static_cast<Filling>(attribute.Choice({"right", "up", "clockwise"}));
  else if (attribute == "stretch")
    stretch_ = attribute.Flag();
  else
    return Node::Set(attribute);
  if (attribute == "paint") plain_ = true;
  return true;
}

void Image::DrawPicture(DrawList& list, const Paint& paint, const Picture* picture) const {
  if ((picture == nullptr && !plain_) || fill_ == 0) return;
  Rect area = Bounds();
  if (fill_ == 1) return DrawArea(list, paint, picture, area);

  const DrawList::Clip outer = list.clip;
  if (filling_ == Filling::Clockwise) {
    // A mask must be convex, so the sector is drawn a quarter at a time.
    const float reach = 2 * Length(area.size());
    // At a fill of 0.6 the bound is 2.4, so quarters 0, 1 and 2 are drawn; the last wedge sweeps
    // from 180 degrees to min(270, 216) = 216.
    for (int quarter = 0; quarter < 4 * fill_; ++quarter) {
      const std::array wedge{
          paint.transform.origin, paint.transform(Direction(90 - 90.F * quarter) * reach),
          paint.transform(Direction(90 - std::min(90.F * (quarter + 1), 360 * fill_)) * reach)};
      list.clip.mask = wedge;
      DrawArea(list, paint, picture, area);
    }
  } else {
    const int axis = filling_ == Filling::Rightward ? 0 : 1;
    Rect shown = area;
    shown.max[axis] = area.min[axis] + area.size()[axis] * fill_;
    // A nine-slice bar keeps its rounded end for as long as there is room for it.
    if (picture != nullptr && picture->sliced() && axis == 0)
      area.max.x = std::max(shown.max.x, area.min.x + area.size().y);
    // A sliced bar of 200 by 20 at a fill of 0.05 is drawn 20 wide, but the box lets only 10 of
    // that through; from 0.1 on, its area ends where the fill does. Intersecting keeps an
    // enclosing clip in force.
    list.clip.box = outer.box.Intersection(paint.transform(shown));
    DrawArea(list, paint, picture, area);
  }
  list.clip = outer;
}

void Image::DrawArea(DrawList& list, const Paint& paint, const Picture* picture, Rect area) const {
  if (picture == nullptr) return list.Quad(paint, {}, area, {}, color_, color_);
  if (picture->sliced()) return list.DrawSliced(paint, *picture, area, color_);
  // The smaller ratio fits the whole picture inside: one of 50 by 100 in an area of 200 by 100 has
  // ratios 4 and 1, so it is drawn at its own size in the middle.
  const Vec2 room = area.size() / picture->size;
  if (!stretch_) area = Rect::Around(area.centre(), picture->size * std::min(room.x, room.y));
  list.Draw(paint, *picture, area, color_);
}

}  // namespace veyloran
