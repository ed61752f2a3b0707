/*
 * Builds effects from templates and runs them. SpawnEffect adds a template, dyes it, starts its
 * timeline if it has one and places it. Events of the timeline or the end of EffectMove can later
 * destroy the effect.
 */
#include "playback/effect.h"

#include <fmt/format.h>

#include "platform/scene/layout_attribute.h"
#include "platform/scene/stage.h"
#include "platform/ui/layouts.h"

namespace veyloran::playback {
namespace {

void DestoryParent(const Node& part, int generations) {
  // 1 stops at the parent, 3 at the great-grandparent; that many ancestors must exist.
  Node* ancestor = part.parent();
  while (--generations > 0) ancestor = ancestor->parent();
  ancestor->Destroy();
}

void CloseAnima(Node& part) {
  // The pose is saved and put back around Stop, so the part keeps the look the clip had reached.
  const Pose held = part.pose;
  part.clips().Stop();
  part.pose = held;
}

}  // namespace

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
  if (Node* timeline = effect.Find("timeline"))
    PlayTimeline(*timeline, layer.stage().layouts().LoadClip(fmt::format("playback#{}", look)));
  // A mirrored effect has to lean the other way: 30 degrees become -30.
  if (scale.x < 0) effect.SetRotation(-effect.rotation());
  // The template's offset is scaled too: (10, 20) at scale (-2, 1) lands at (-20, 20) from the
  // position.
  return effect.SetPosition(position + effect.position() * scale).SetScale(effect.scale() * scale);
}

void PlayTimeline(Node& part, const Clip& clip) {
  part.clips().Play(clip, {}, [&part](const std::string& event) {
    if (event == "De1" || event == "De2" || event == "De3")
      DestoryParent(part, event.back() - '0');
    else if (event == "StartPirticle" || event == "EndPirticle")
      part.Get("pirticle").SetActive(event == "StartPirticle");
    else if (event == "CloseAnima")
      CloseAnima(part);
  });
}

void EffectMove(Node& effect, Vec2 AttackPosition, double seconds) {
  const Vec2 from = effect.position();
  // The direction is taken into the effect's own scale: for an effect mirrored by -1, a flight of
  // (-300, 0) is (300, 0) to its body.
  effect.Get("body").SetRotation(AngleOf((AttackPosition - from) / effect.scale()));
  effect.Tween(
      seconds,
      [&effect, from, AttackPosition](float t) { effect.SetPosition(Lerp(from, AttackPosition, t)); },
      [&effect] { effect.Destroy(); });
}

}  // namespace veyloran::playback
