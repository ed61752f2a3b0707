#pragma once

// Improving the artifacts and handing them to heroes. Whatever an artifact gains, its wearer gains at once.

#include "growth/artifacts/artifact_tables.h"
#include "hub/rules/player.h"

namespace veyloran::growth {

// Grades. The stones are `ArtifactGradePrice`.
constexpr Prop ArtifactGradeGold(int grade) { return {props::kGold, 20000 * (grade + 1)}; }
Outcome<> ReceiveArtifactUpGrade(Player& player, int artifact);

// Enchanting.
enum class EnchantCoin { Gold, EnchantGold };

/// Rolls one enchantment.
Enchantment EnRan(Random& random);
/// It rises with every open slot that is locked.
Prop EnchantPrice(const MainDataSave& data, int artifact, EnchantCoin coin);
/// Rolls every open slot that is not locked anew, for the coin in use.
Outcome<> ReceiveArtifactEnchanting(Player& player, int artifact);
/// Locks or unlocks a slot.
void ReceiveArtifactLock(Player& player, int artifact, int slot);
void ReceiveArtifactEnCoin(Player& player, EnchantCoin coin);

// Gems.
Outcome<> ReceiveArtifactGemstone(Player& player, int artifact, int gem);

// Wearers.
/// The owned heroes who wear no artifact.
std::vector<HeroId> HeroesWithoutArtifact(const MainDataSave& data);
/// Hands an artifact to a hero, taking it from whoever wore it.
Outcome<> ReceiveArtifactRole(Player& player, int artifact, std::optional<HeroId> hero);

}  // namespace veyloran::growth
