#pragma once

#include "minigame/view/brush.h"

namespace veyloran::minigame {

// Every shot is drawn as large as the area it touches. The player's are cool or gold; red is kept for danger.

/// The part of a shot that lies under the enemies. `time` is in seconds.
void DrawOnGround(Brush& brush, const FieldArt& art, const Shot& shot, float time);
void DrawInAir(Brush& brush, const FieldArt& art, const Shot& shot);
/// The warning of where a boss shot will hurt.
void DrawOnGround(Brush& brush, const FieldArt& art, const BossShot& shot);
void DrawInAir(Brush& brush, const FieldArt& art, const BossShot& shot);

}  // namespace veyloran::minigame
