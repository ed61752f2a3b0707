/*
 * Works out what a piece gives and costs from its id and levels, and ranks pieces for lists.
 * Contribution is used when a piece is put on or taken off, EnhancementBonus when its levels
 * change while worn. The two must agree on the worth of a level, or a hero's attributes would
 * drift from what the pieces give. LevelOf is the shared way to the three level fields.
 */
#include "heroes/equipment/piece.h"

#include "hub/rules/prices.h"
#include "record/local_data.h"

namespace veyloran::heroes {
namespace {

constexpr int kBoots = 3;
/// Boots give this part of their flat HP to attack and to defence as well.
constexpr float kBootsDivisor = 5;
/// A refine level is worth two strengthen levels.
constexpr float kRefineGrowth = 2;

// Must keep the order of Enhancement, whose value is the index.
constexpr std::array kLevelFields{&Equipment::strengthen, &Equipment::refine, &Equipment::star};

AttributeList Flat(int kind, float amount) {
  using enum Attribute;
  // Kinds 0, 1 and 2 give attack, HP and defence; `at` throws for a kind outside the table. For
  // boots an amount of 50 becomes 50 HP, 10 attack and 10 defence.
  if (kind != kBoots) return {{std::array{Attack, Hp, Defence}.at(kind), amount}};
  return {{Hp, amount}, {Attack, amount / kBootsDivisor}, {Defence, amount / kBootsDivisor}};
}

AttributeList Percent(int kind, float amount) {
  using enum Attribute;
  // Boots give the full percentage to all three, without the divisor used for flat amounts.
  if (kind != kBoots) return {{std::array{AttackPercent, HpPercent, DefencePercent}.at(kind), amount}};
  return {{HpPercent, amount}, {AttackPercent, amount}, {DefencePercent, amount}};
}

/// The group that a piece is listed in, and its place within it; the greater comes first.
std::pair<int, int> Rank(const Equipment& piece, PieceOrder order) {
  // The sort is descending, so a group further right is listed earlier.
  enum Group { Plain, Refined, Strengthened, Starred, Worn };
  // The ordinal is negated so that the hero with the lowest one comes first.
  if (order == PieceOrder::WornFirst && piece.wearer) return {Worn, -piece.wearer->hero.Ordinal()};
  if (order == PieceOrder::ByCode || IsPlain(piece)) return {Plain, piece.id.Code()};
  // The first level found decides: a piece with one star goes before any piece without stars,
  // however far that one is strengthened.
  if (piece.star > 0) return {Starred, piece.star};
  if (piece.strengthen > 0) return {Strengthened, piece.strengthen};
  return {Refined, piece.refine};
}

}  // namespace

int& LevelOf(Equipment& piece, Enhancement way) { return piece.*kLevelFields[static_cast<size_t>(way)]; }
int LevelOf(const Equipment& piece, Enhancement way) { return piece.*kLevelFields[static_cast<size_t>(way)]; }

int EnhancementCap(Enhancement way, int playerLevel) {
  if (way == Enhancement::Star) return kTopEquipmentStar;
  return way == Enhancement::Strengthen ? TopStrengthen(playerLevel) : TopRefine(playerLevel);
}

bool Takes(EquipmentId id, Enhancement way) {
  return way != Enhancement::Star || id.quality >= kLeastStarQuality;
}

bool IsPlain(const Equipment& piece) { return piece.star == 0 && piece.strengthen == 0 && piece.refine == 0; }
bool IsResettable(const Equipment& piece) { return !IsPlain(piece) && !piece.locked && !piece.wearer; }
bool IsSmeltable(const Equipment& piece) { return IsPlain(piece) && !piece.locked && !piece.wearer; }

AttributeList EnhancementBonus(EquipmentId id, Enhancement way, int levels) {
  const EquipmentNumbers numbers = LocalData::EQStrA2(id);
  // `levels` may be negative, which is how a reset takes a bonus back. Stars give percentages, the
  // other ways flat amounts.
  if (way == Enhancement::Star) return Percent(id.kind, numbers.starBonus * levels);
  return Flat(id.kind, numbers.growth * levels * (way == Enhancement::Refine ? kRefineGrowth : 1));
}

AttributeList BonusAtLevel(EquipmentId id, Enhancement way, int level) {
  // Only strengthening carries the base value, so summing the three ways counts it once. With base
  // 100 and growth 5, strengthen level 10 gives 150 and level 0 still gives 100.
  if (way != Enhancement::Strengthen) return EnhancementBonus(id, way, level);
  const EquipmentNumbers numbers = LocalData::EQStrA2(id);
  return Flat(id.kind, numbers.base + numbers.growth * level);
}

AttributeList Contribution(const Equipment& piece) {
  AttributeList bonuses{LocalData::EQStrA2(piece.id).special};
  for (const Enhancement way : kEnhancements)
    AppendBonuses(bonuses, BonusAtLevel(piece.id, way, LevelOf(piece, way)));
  return bonuses;
}

void AppendBonuses(AttributeList& list, const AttributeList& more) {
  // Entries are not merged, so an attribute can occur several times in a list.
  list.insert(list.end(), more.begin(), more.end());
}

PropList StepPrice(EquipmentId id, Enhancement way, int level) {
  if (way == Enhancement::Strengthen) return StrengthenPrice(level);
  return {way == Enhancement::Refine ? RefinePrice(level) : EquipmentStarPrice(id.quality, level)};
}

PropList PieceRefund(const Equipment& piece) {
  PropList refund;
  for (const Enhancement way : kEnhancements) {
    // Qualities that take no stars are never asked for a star price.
    if (!Takes(piece.id, way)) continue;
    // The n-th step costs n times the first.
    const std::int64_t level = LevelOf(piece, way);
    // The sum 1 + 2 + ... + level: at level 4 the refund is 10 times the first price. It holds
    // only while step prices grow in that proportion. The 64-bit level keeps the product from
    // being computed in int.
    refund += StepPrice(piece.id, way, 0) * (level * (level + 1) / 2);
  }
  return refund;
}

PiecePositions SortedPieces(const EquipmentStore& store, PiecePositions positions, PieceOrder order) {
  // The position breaks ties, so the order is the same each time although std::ranges::sort is not
  // stable.
  std::ranges::sort(positions, std::greater{}, [&](StorePosition at) {
    return std::pair{Rank(store[at], order), at};
  });
  return positions;
}

}  // namespace veyloran::heroes
