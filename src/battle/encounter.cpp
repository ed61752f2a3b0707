/*
 * Connects the battle modes with the player record. LineUpOf maps a mode to its line-up number,
 * Exists tells whether its opponent can be fought, and NextEncounter goes from a line-up number to
 * a likely opponent. Modes that carry no data of their own are judged by the progress numbers in
 * the record.
 */
#include "battle/encounter.h"

#include "battle/sides.h"
#include "record/main_data_save.h"

namespace veyloran::battle {
namespace {

constexpr bool Below(int number, int count) { return number >= 0 && number < count; }
constexpr bool IsKnown(HeroLook look) { return look.hero.IsHero() && Below(look.skin, kSkinCount); }

// Visitor with one overload per mode, so a new mode in the variant does not compile until it has a
// test here. Progress counts from 0, so a number equal to the count means that the mode is
// finished: adventure stage 299 exists and 300 does not.
struct ExistenceTest {
  const MainDataSave& data;

  bool operator()(mode::UnionBoss) const { return Below(data.UnionBossState, kUnionBosses); }
  bool operator()(mode::WorldBoss) const { return true; }
  bool operator()(mode::Adventure) const { return Below(data.AdvenCheckpoint, kAdventureStages); }
  bool operator()(mode::Mountain) const { return Below(data.TTSChallCheck, kPeaks); }
  // Ranks count from 1, and the upper end is included so that a new player at rank 10000 can
  // fight.
  bool operator()(mode::Arena) const { return data.PKNowRanking >= 1 && data.PKNowRanking <= kUnranked; }
  bool operator()(const mode::Chase& chase) const {
    return Below(chase.fugitive.quality, kFugitiveQualities) && IsKnown(chase.fugitive.look);
  }
  // The bound follows the size of the record's own array, not a constant in the header.
  bool operator()(mode::Pagoda) const { return Below(data.PgdCheck, std::ssize(data.PgdChallNum)); }
  bool operator()(mode::Trial trial) const {
    return Below(trial.kind, kTrialKinds) && Below(trial.level, kTrialLevels);
  }
  bool operator()(mode::Cave cave) const {
    return Below(cave.group, kCaveGroups) && Below(cave.cave, kCavesPerGroup);
  }
  bool operator()(mode::Castle castle) const { return IsKnown(castle.monster); }
  bool operator()(mode::Awakening trial) const { return trial.hero.IsHero(); }
};

Fugitive FirstFugitive(const MainDataSave& data) {
  if (!data.ChaseInfor.empty()) return data.ChaseInfor.front();
  Fugitive weakest;
  weakest.hp = weakest.maxHp = FugitiveMaxHp(weakest.quality, weakest.grade);
  return weakest;
}

// Without a monster cell the result is a default look, not a failure.
HeroLook FirstMonster(const MainDataSave& data) {
  const auto cell = std::ranges::find(data.CastleProp, CastleCell::Kind::Monster, &CastleCell::kind);
  return cell == data.CastleProp.end() ? HeroLook{} : cell->monster;
}

// Slots may have gaps, so this looks for the first filled one; an empty formation gives a default
// id.
HeroId FirstHero(const Formation& formation) {
  for (const auto& hero : formation.heroes) {
    if (hero) return *hero;
  }
  return {};
}

}  // namespace

LineUp LineUpOf(const Encounter& encounter) {
  using enum LineUp;
  // Indexed by the variant's position, so the entries must keep the order of the alternatives in
  // Encounter. An entry left out at the end would still compile and give the line-up with value 0.
  constexpr std::array<LineUp, std::variant_size_v<Encounter>> kByMode{
      UnionBoss, WorldBoss, Adventure, Mountain, Arena, Chase, Pagoda, Trials, Cavern, Castle, Awakening};
  return kByMode[encounter.index()];
}

bool Exists(const Encounter& encounter, const MainDataSave& data) {
  return std::visit(ExistenceTest{data}, encounter);
}

// The answer is not tested with Exists: after the last adventure stage this still returns
// Adventure, and Exists then says no.
std::optional<Encounter> NextEncounter(LineUp lineUp, const Formation& formation, const MainDataSave& data) {
  switch (lineUp) {
    case LineUp::UnionBoss:
      return mode::UnionBoss{};
    case LineUp::WorldBoss:
      return mode::WorldBoss{};
    case LineUp::Adventure:
      return mode::Adventure{};
    case LineUp::Mountain:
      return mode::Mountain{};
    case LineUp::Arena:
      return mode::Arena{};
    case LineUp::Chase:
      return mode::Chase{FirstFugitive(data)};
    case LineUp::Pagoda:
      return mode::Pagoda{};
    case LineUp::Trials:
      // A finished trial stands at 12, one past the last level, and is brought back to 11.
      return mode::Trial{0, std::min(data.ExperCheckpoint[0], kTrialLevels - 1)};
    case LineUp::Cavern:
      // The group is limited in the same way, 13 becoming 12, while the cave number is taken as it
      // stands.
      return mode::Cave{std::min(data.CaveCheck1, kCaveGroups - 1), data.CaveCheck2};
    case LineUp::Castle:
      return mode::Castle{FirstMonster(data)};
    case LineUp::Awakening:
      return mode::Awakening{FirstHero(formation)};
    default:
      return std::nullopt;
  }
}

}  // namespace veyloran::battle
