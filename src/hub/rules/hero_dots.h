#pragma once

// The red dots of heroes and their growth: true when something can be done. None of them changes anything.

#include "hub/rules/player.h"

namespace veyloran {

/// One dot for each slot or row, and whether any of them shows.
template <std::size_t kSize>
struct SlotDots {
  Flags<kSize> slots{};

  bool operator[](std::size_t slot) const { return slots.at(slot); }
  bool any() const { return slots != Flags<kSize>{}; }
};

// Heroes.

bool RDA0_0(const Player& player);               ///< Any of the following, for any owned hero.
bool RDA0_1(const Player& player, HeroId hero);  ///< The hero can gain a level.
bool RDA0_2(const Player& player, HeroId hero);  ///< It can gain a star.
bool RDA0_3(const Player& player, HeroId hero);  ///< A talent slot can be filled, or the step completed.
bool RDA0_6(const Player& player, HeroId hero);  ///< A worn piece can be improved in one of these three ways:
bool RDA0_7_1(const Player& player, HeroId hero);  ///< strengthened,
bool RDA0_7_2(const Player& player, HeroId hero);  ///< refined
bool RDA0_7_3(const Player& player, HeroId hero);  ///< or given a star.
bool RDA0_10(const Player& player, HeroId hero);   ///< A won awakening trial waits for its choice.
SlotDots<kGearSlotCount> RDA0_7_0(const Player& player, HeroId hero);  ///< Its empty equipment slots.
SlotDots<kGearSlotCount> RDA0_4(const Player& player, HeroId hero);    ///< Its empty rune slots.
bool RDA0_7_0_1(const Player& player, bool slotIsEmpty);  ///< There is a piece for an empty slot.
bool RDA0_5(const Player& player, bool slotIsEmpty);      ///< There is a rune for an empty slot.
bool RDA0_8(const Player& player);                        ///< An artifact lies idle while a hero has none.
bool RDA0_9(const Player& player, int stars);             ///< So many stars reach the next bond.

// Artifacts.

bool RDA4_0(const Player& player);                         ///< Any of the following, for any artifact.
bool RDA4_2(const Player& player, int artifact);           ///< The artifact can gain a grade.
bool RDA4_1(const Player& player, int artifact);           ///< One of its gems can gain a level.
bool RDA4_3(const Player& player, int artifact, int gem);  ///< This one can.

// The celestial spirit.

bool RDA6_0(const Player& player);              ///< It can gain a grade.
bool RDA6_1(const Player& player);              ///< Its skill can be trained.
bool RDA6_2(const Player& player);              ///< One of its secret arts can gain a level.
bool RDA6_3(const Player& player, int secret);  ///< This one can.

}  // namespace veyloran
