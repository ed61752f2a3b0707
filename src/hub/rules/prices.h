#pragma once

// What each step of growth costs and where it ends: the features charge what the red dots look for. Every
// price is that of the step from the given level to the next, which must exist, and has positive counts.

#include <cstdint>

#include "record/main_data_save.h"

namespace veyloran {

// Heroes.

/// The hero experience that the food in the bag is worth.
std::int64_t HeldHeroExperience(const MainDataSave& data);
/// Fragments, then gold.
PropList StarPrice(HeroId hero, int star);
/// The tier, 0 to 3, of the gems that a talent level takes.
constexpr int TanlentCH(int talent) {
  if (talent < 4 || talent > kTopTalent) return 0;
  return talent < 8 ? 1 : talent < 13 ? 2 : 3;
}
/// The gems for one item slot of the hero's current talent step. The slot takes `ConsumeTalentBullion` too.
Prop TalentGemPrice(const CharacterData& hero, int slot);
/// The collection's stars that bond 0 to 11 needs.
constexpr int BondStars(int bond) { return 30 * (bond + 1); }
/// The power to gain, since the last sword-heart level, for the next.
std::int64_t SwordHeartNeed(int level);

// Equipment.

constexpr int TopStrengthen(int playerLevel) { return playerLevel; }
constexpr int TopRefine(int playerLevel) { return playerLevel / 2; }
inline constexpr int kTopEquipmentStar = 10;
/// Equipment of a lower quality takes no stars.
inline constexpr int kLeastStarQuality = 2;
/// Stones, then gold.
PropList StrengthenPrice(int level);
Prop RefinePrice(int level);
Prop EquipmentStarPrice(int quality, int star);

// Artifacts.

inline constexpr int kTopArtifactGrade = 30;
inline constexpr int kTopGemLevel = 10;
Prop ArtifactGradePrice(int grade);
/// Shards, then gold.
PropList GemPrice(int level);

// The celestial spirit.

inline constexpr int kTopSpiritGrade = 450;
inline constexpr int kTopSpiritSkill = 15;
inline constexpr int kTopSecretLevel = 9;
constexpr Prop SpiritGradePrice(int grade) { return {props::kSpiritOrb, 20 * grade + 100}; }
constexpr Prop SpiritSkillPrice(int skill) { return {props::kEnergyStar, 2 * skill + 12}; }
constexpr Prop SecretPrice(int level) { return {props::kSecretShard, 10 * level + 50}; }

// Badges and the guild's star lines.

inline constexpr int kTopBadgeLevel = 30;
inline constexpr int kTopGuildStar = 30;
constexpr Prop BadgePrice(int badge) { return {props::BadgeItem(badge), 30}; }
/// Guild coins, then gold.
PropList GuildStarPrice();

// Events.

/// The tokens that a row of the eight-day event's exchange takes.
PropList TokenExchangePrice(int row);

}  // namespace veyloran
