/*
 * Looks up the field's pictures and draws them at places given in field units, skipping what lies
 * off the screen. Pictures, quads and text go through At, which scales a place by kFieldUnit,
 * shifts it by field_.world and multiplies the caller's alpha into the tint.
 */
#include "minigame/view/brush.h"

#include <fmt/format.h>

#include "platform/scene/assets.h"
#include "platform/ui/label.h"

namespace veyloran::minigame {

FieldArt::FieldArt(const Assets& assets) : assets_(assets) {
  for (int look = 0; look < EnemyMove::kLooks; ++look) AllEnemy[look] = Get(fmt::format("enemy-{}", look));
}

const Picture* FieldArt::Get(std::string_view name) const {
  return assets_.GetPicture(fmt::format("minigame/{}", name));
}

Paint Brush::At(Vec2 at, float degrees, Vec2 scale, float alpha) const {
  Paint paint = paint_;
  paint.transform = paint.transform * Transform::Of(at * kFieldUnit + field_.world, degrees, scale);
  paint.tint.a = static_cast<std::uint8_t>(paint.tint.a * std::clamp(alpha, 0.F, 1.F));
  return paint;
}

void Brush::Put(const Picture* picture, Vec2 at, float width, const Stroke& stroke) {
  if (picture == nullptr || width <= 0 || !Sees(at, width)) return;
  Paint paint = At(at, stroke.degrees, stroke.stretch, stroke.alpha);
  paint.additive = stroke.additive;
  // The height follows from the picture's own proportions: a 200 by 100 picture put at width 2
  // comes out 2 by 1 field units before any stretch.
  list_.Draw(paint, *picture, Rect::Around({}, picture->size * (width * kFieldUnit / picture->size.x)),
             stroke.color);
}

void Brush::Fill(const Rect& area, Color color) {
  if (area.Overlaps(view())) list_.Quad(At({}, 0, Vec2(kFieldUnit), 1), {}, area, {}, color, color);
}

void Brush::Print(Label& style, std::string_view text, Vec2 at, float alpha) {
  if (Sees(at, 2)) style.SetText(text).Draw(list_, At(at, 0, {1, 1}, alpha));
}

}  // namespace veyloran::minigame
