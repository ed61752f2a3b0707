#pragma once

#include <span>
#include <vector>

#include "hub/rules/player.h"

/// How prop lists change what the player owns. Features go through `Player`, which also saves.
namespace veyloran::ledger {

// What a frame, a hero or a skin turns into when the player has it already.
inline constexpr int kCrystalPerDuplicateFrame = 300;
inline constexpr int kFragmentsPerDuplicateHero = 25;
inline constexpr int kFragmentsPerDuplicateSkin = 30;

/// Applies the entries that `type` covers: bag counts by class, experience, frames, heroes, skins, equipment,
/// runes. Every new rune takes the next of `runeAttributes`; without any, runes are not granted.
void Apply(Player& player, const PropList& props, GrantType type,
           std::span<const AttributeList> runeAttributes);

/// Puts gear on the first pages with room; what finds none is logged and dropped.
void Store(MainDataSave& data, std::span<const Equipment> pieces);
void Store(MainDataSave& data, std::span<const Rune> runes);

Outcome<> CheckRoom(const MainDataSave& data, const PropList& props);

/// Where a hero's gear lies: by page in the order of the hero's slots, and within a page in store order.
std::vector<StorePosition> WornEquipment(const MainDataSave& data, HeroId hero);
std::vector<StorePosition> WornRunes(const MainDataSave& data, HeroId hero);

}  // namespace veyloran::ledger
