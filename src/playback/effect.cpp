#include "playback/effect.h"

#include <fmt/format.h>

#include "platform/scene/layout_attribute.h"

namespace veyloran::playback {

void Dye(Node& node, Tincture tincture) {
  constexpr float kMotifPallor = 0.35F;  // so that an emblem stands out against its own effect
  const Color hue = Color::Rgb(tincture.hue);
  const LayoutAttribute motif("picture", fmt::format("effects/motif/{}", tincture.motif),
                              "an effect's motif");
  node.VisitShown([&](Node& part) {
    if (part.name() == "hue") part.SetTint(hue);
    if (part.name() == "motif") part.SetTint(Lerp(hue, Color{}, kMotifPallor)).Set(motif);
  });
}

Node& SpawnEffect(Node& layer, std::string_view look, Tincture tincture, Vec2 position, Vec2 scale) {
  Node& effect = layer.Instantiate(fmt::format("playback/effects#{}", look));
  Dye(effect, tincture);
  effect.SetName(std::string(look));
  if (scale.x < 0) effect.SetRotation(-effect.rotation());
  return effect.SetPosition(position + effect.position() * scale).SetScale(effect.scale() * scale);
}

void EffectMove(Node& effect, Vec2 AttackPosition, double seconds) {
  const Vec2 from = effect.position();
  effect.Get("body").SetRotation(AngleOf((AttackPosition - from) / effect.scale()));
  effect.Tween(
      seconds,
      [&effect, from, AttackPosition](float t) { effect.SetPosition(Lerp(from, AttackPosition, t)); },
      [&effect] { effect.Destroy(); });
}

}  // namespace veyloran::playback
