#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/clip.h"

namespace veyloran::playback {

/// What makes a shared effect template somebody's own.
struct Tincture {
  std::uint32_t hue = 0xffffff;     ///< 0xRRGGBB
  std::string_view motif = "star";  ///< A picture of effects/motif.
};

/// Gives the nodes named "hue" and "motif" under `node` their colour and picture.
void Dye(Node& node, Tincture tincture);

/// Adds a template of layouts/playback/effects.xml to `layer`. The template's own place and scale are kept,
/// moved to `position` and multiplied by `scale`.
Node& SpawnEffect(Node& layer, std::string_view look, Tincture tincture, Vec2 position, Vec2 scale = {1, 1});

/// Plays a clip on a part of an effect, and carries out its events:
/// - `De1`, `De2`, `De3` destroy the part's parent, grandparent or great-grandparent;
/// - `StartPirticle` and `EndPirticle` switch its child "pirticle" on and off;
/// - `CloseAnima` stops the clip where it is.
///
/// `SpawnEffect` does so for a template's node "timeline", with the clip of the template's name.
void PlayTimeline(Node& part, const Clip& clip);

/// Flies an effect to `AttackPosition`, its "body" pointing there, and destroys it on arrival.
void EffectMove(Node& effect, Vec2 AttackPosition, double seconds);

}  // namespace veyloran::playback
