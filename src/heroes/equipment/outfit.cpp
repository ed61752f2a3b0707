/*
 * Converts between an outfit, which is just store positions by slot, and what a hero really wears.
 * Of reads the wearer marks in the store, and PutIn edits only the value. ReceiveDetermineEQ
 * compares the wanted outfit with the present one and brings pieces, hero record and attributes in
 * line. Taking everything off is the same change with an empty outfit.
 */
#include "heroes/equipment/outfit.h"

#include "hub/rules/attribute_lists.h"

namespace veyloran::heroes {
namespace {

// The slots before these belong to the kinds of the same number.
constexpr std::array kFreeSlots{4, 5};

}  // namespace

Outfit Outfit::Of(const Player& player, HeroId hero) {
  Outfit outfit;
  for (const StorePosition at : player.RoleEQPosi(hero))
    outfit.slots.at(player.data.EquipmentTypeNum[at].wearer->slot) = at;
  return outfit;
}

PiecePositions Outfit::Pieces() const {
  PiecePositions pieces;
  for (const auto& slot : slots)
    if (slot) pieces.push_back(*slot);
  return pieces;
}

Outcome<> Outfit::PutIn(const EquipmentStore& store, StorePosition at) {
  if (Holds(at)) return Refusal{"已装备中, 无法再次装备"};
  // A piece of kind 2 tries slot 2, then 4, then 5. With those filled it is refused, even if slot
  // 0 is empty.
  for (const int slot : {store[at].id.kind, kFreeSlots[0], kFreeSlots[1]}) {
    if (slots[slot]) continue;
    slots[slot] = at;
    return {};
  }
  return Refusal{"装备已满, 请先卸下装备"};
}

std::optional<EquipmentId> Outfit::Suit(const EquipmentStore& store) const {
  if (!slots[kFreeSlots[0]]) return std::nullopt;
  EquipmentId suit = store[*slots[kFreeSlots[0]]].id;
  // The piece in slot 4 sets the pattern. If it is of kind 1, slots 1 and 5 must match its kind
  // and variant; qualities 4, 2 and 3 then make a suit of quality 2.
  for (const int slot : {suit.kind, kFreeSlots[1]}) {
    if (!slots[slot]) return std::nullopt;
    const EquipmentId other = store[*slots[slot]].id;
    if (other.kind != suit.kind || other.variant != suit.variant) return std::nullopt;
    suit.quality = std::min(suit.quality, other.quality);
  }
  return suit;
}

PiecePositions WearablePieces(const MainDataSave& data, HeroId hero) {
  return PiecesWhere(data.EquipmentTypeNum,
                     [hero](const Equipment& piece) { return !piece.wearer || piece.IsWornBy(hero); });
}

void ReceiveDetermineEQ(Player& player, HeroId hero, const Outfit& outfit) {
  const Outfit old = Outfit::Of(player, hero);
  if (old == outfit) return;
  EquipmentStore& store = player.data.EquipmentTypeNum;
  CharacterData& record = player.AllCT(hero);
  PiecePositions touched = old.Pieces();
  AttributeList change;
  // All old marks go first and the loop below sets the new ones, so a piece can move between
  // slots. Only pieces that really leave lose their bonuses here.
  for (const StorePosition at : touched) {
    store[at].wearer.reset();
    if (!outfit.Holds(at)) AppendBonuses(change, Negated(Contribution(store[at])));
  }
  record.RoleEquipment = {};
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    if (!outfit.slots[slot]) continue;
    const StorePosition at = *outfit.slots[slot];
    store[at].wearer = Wearer{slot, hero};
    store[at].fresh = false;
    record.RoleEquipment[slot] = at.page;
    // A piece worn before is already in `touched` and its bonuses already count, so adding either
    // again would double it.
    if (old.Holds(at)) continue;
    AppendBonuses(change, Contribution(store[at]));
    touched.push_back(at);
  }
  record.EquipmentSuit = outfit.Suit(store);
  player.AllRoleAttri0(hero, change);
  player.RoleXml(hero);
  player.XMLFun.ReadOther1_0(touched);
}

Outcome<> EQOneKeyTakeOffSend(Player& player, HeroId hero) {
  if (player.RoleEQPosi(hero).empty()) return Refusal{kNothingWorn};
  ReceiveDetermineEQ(player, hero, {});
  return {};
}

}  // namespace veyloran::heroes
