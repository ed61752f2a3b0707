#pragma once

#include <optional>
#include <variant>

#include "record/feature_entries.h"
#include "record/formation.h"

namespace veyloran {
struct MainDataSave;
}

namespace veyloran::battle {

/// The battle modes, each with what only its panel knows. All else comes from the player record.
namespace mode {

struct UnionBoss {};  ///< The boss `UnionBossState`.
struct WorldBoss {};
struct Adventure {};  ///< The stage `AdvenCheckpoint`.
struct Mountain {};   ///< The peak `TTSChallCheck`.
struct Arena {};      ///< The rank above `PKNowRanking`.
struct Chase {
  Fugitive fugitive;
};
struct Pagoda {};  ///< The floor `PgdCheck`.
struct Trial {
  int kind = 0;   ///< 0 to 2.
  int level = 0;  ///< 0 to 11.
};
struct Cave {
  int group = 0;  ///< 0 to 12.
  int cave = 0;   ///< 0 to 5.
};
struct Castle {  ///< On the floor `CastleCheckpoint`.
  HeroLook monster;
};
struct Awakening {
  HeroId hero;
};

}  // namespace mode

/// Whom the player is about to fight.
using Encounter =
    std::variant<mode::UnionBoss, mode::WorldBoss, mode::Adventure, mode::Mountain, mode::Arena, mode::Chase,
                 mode::Pagoda, mode::Trial, mode::Cave, mode::Castle, mode::Awakening>;

inline constexpr int kUnionBosses = 6;
inline constexpr int kAdventureStages = 300;
inline constexpr int kPeaks = 15;
inline constexpr int kUnranked = 10000;
inline constexpr int kFugitiveQualities = 4;
inline constexpr int kTrialKinds = 3, kTrialLevels = 12;
inline constexpr int kCaveGroups = 13, kCavesPerGroup = 6;
inline constexpr int kTopCastleFloor = 10;

LineUp LineUpOf(const Encounter& encounter);

/// Whether there is such a stage, peak, fugitive or hero.
bool Exists(const Encounter& encounter, const MainDataSave& data);

/// What the player would most likely fight next under a line-up number: the first fugitive, the first trial's
/// next level, the next cave, the floor's first monster, the trial of the formation's first hero. Where the
/// record holds no fugitive or monster, the weakest one stands in. Nothing for a number that no mode fights
/// under.
std::optional<Encounter> NextEncounter(LineUp lineUp, const Formation& formation, const MainDataSave& data);

}  // namespace veyloran::battle
