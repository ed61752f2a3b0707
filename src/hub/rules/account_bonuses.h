#pragma once

// What the account gives every hero. A feature hands each step's share to `Player::AllRoleAttri1`; a hero
// gained later receives their sum.

#include "record/main_data_save.h"

namespace veyloran {

inline constexpr int kBondCount = 12;

/// Of activating bond 0 to 11.
AttributeAmount BondBonus(int bond);
/// Of gaining a portrait frame. Everyone starts with frame 0, so its bonus is never given.
AttributeAmount FrameBonus(int frame);
/// All that a badge gives at `level`; amounts of 0 at level 0.
AttributeList BadgeLevelBonus(int badge, int level);
/// Of `levels` levels of one of the guild's seven star lines.
AttributeAmount GuildStarBonus(int line, int levels = 1);
/// Of completing chapter 1 to 12.
AttributeList ChapterBonus(int chapter);
/// Of `levels` levels of the sword heart.
AttributeList SwordHeartBonus(int levels = 1);

/// The sum of all of these that the player has, in the order of the attributes. The celestial spirit's
/// bonuses are not among them.
AttributeList AccountBonus(const MainDataSave& data);

}  // namespace veyloran
