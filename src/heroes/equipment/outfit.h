#pragma once

// Putting equipment on and taking it off.
#include "heroes/equipment/piece.h"
#include "hub/rules/player.h"

namespace veyloran::heroes {

inline constexpr const char* kNothingWorn = "该英雄没有穿戴装备";

/// The pieces in six slots: one slot for each kind, then two that take any.
struct Outfit {
  std::array<std::optional<StorePosition>, kGearSlotCount> slots{};

  /// What the hero wears now.
  static Outfit Of(const Player& player, HeroId hero);

  /// In slot order.
  PiecePositions Pieces() const;
  bool Holds(StorePosition at) const { return std::ranges::count(slots, std::optional(at)) > 0; }
  /// Puts a piece into its kind's slot, or else the first free slot. Changes no record.
  Outcome<> PutIn(const EquipmentStore& store, StorePosition at);
  /// The suit that both free slots make with a third piece of their kind and variant, at the lowest quality.
  std::optional<EquipmentId> Suit(const EquipmentStore& store) const;

  bool operator==(const Outfit&) const = default;
};

/// The pieces that a hero may put on: its own and the unworn, in store order.
PiecePositions WearablePieces(const MainDataSave& data, HeroId hero);
/// Makes `outfit`, which holds wearable pieces only, what the hero wears. An unchanged outfit saves nothing.
void ReceiveDetermineEQ(Player& player, HeroId hero, const Outfit& outfit);
Outcome<> EQOneKeyTakeOffSend(Player& player, HeroId hero);

}  // namespace veyloran::heroes
