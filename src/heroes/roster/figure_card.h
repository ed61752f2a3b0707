#pragma once

#include "platform/scene/node.h"
#include "record/hero_id.h"

namespace veyloran::heroes {

/// Draws a card of the layout "heroes/figure-card": the figure, in the navy or the `grand` crimson frame, and
/// under a cover unless it is `owned`.
void DrawFigureCard(const Node& card, HeroLook look, bool grand, bool owned);

}  // namespace veyloran::heroes
