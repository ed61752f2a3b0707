#pragma once

#include "platform/scene/node.h"
#include "record/character_data.h"

namespace veyloran::heroes {

/// Draws a stage, from 0, in the layout "heroes/awakening-socket": the orb of its choice, once made.
void DrawAwakeningSocket(const Node& socket, const CharacterData& record, int stage);

}  // namespace veyloran::heroes
