#pragma once

// What one piece of equipment gives and costs, and the order in which pieces are listed.
#include <vector>

#include "record/gear_store.h"
#include "record/prop_list.h"

namespace veyloran::heroes {

/// The ways to improve a piece, in the order of the bag's pages.
enum class Enhancement { Strengthen, Refine, Star };
inline constexpr std::array kEnhancements{Enhancement::Strengthen, Enhancement::Refine, Enhancement::Star};

using PiecePositions = std::vector<StorePosition>;

int& LevelOf(Equipment& piece, Enhancement way);
int LevelOf(const Equipment& piece, Enhancement way);
/// How far a player of that level may go.
int EnhancementCap(Enhancement way, int playerLevel);
/// Low qualities take no stars.
bool Takes(EquipmentId id, Enhancement way);

/// Without a star, a strengthen level or a refine level.
bool IsPlain(const Equipment& piece);
/// Improved, and neither locked nor worn.
bool IsResettable(const Equipment& piece);
/// Plain, and neither locked nor worn.
bool IsSmeltable(const Equipment& piece);

// Attributes. A list starts with the main attribute; boots add attack and defence.

/// What that many levels add.
AttributeList EnhancementBonus(EquipmentId id, Enhancement way, int levels);
/// What a piece at that level is shown to give: the same, with the base value counted under strengthening.
AttributeList BonusAtLevel(EquipmentId id, Enhancement way, int level);
/// All that a piece gives its wearer.
AttributeList Contribution(const Equipment& piece);
void AppendBonuses(AttributeList& list, const AttributeList& more);

// Costs.

/// The price of the step from `level` to the next.
PropList StepPrice(EquipmentId id, Enhancement way, int level);
/// All that the piece's levels have cost, one entry an item.
PropList PieceRefund(const Equipment& piece);

// Lists.

enum class PieceOrder {
  ByCode,     ///< quality, kind and variant, the highest first
  ByLevels,   ///< starred, then strengthened, then refined pieces, the highest first; then the plain by code
  WornFirst,  ///< worn pieces hero by hero; then the others by levels
};

/// Among equals the later store position comes first.
PiecePositions SortedPieces(const EquipmentStore& store, PiecePositions positions, PieceOrder order);

/// Where the pieces lie that pass `test`, in store order.
template <typename Test>
PiecePositions PiecesWhere(const EquipmentStore& store, Test test) {
  PiecePositions positions = store.Positions();
  std::erase_if(positions, [&](StorePosition at) { return !test(store[at]); });
  return positions;
}

}  // namespace veyloran::heroes
