/*
 * Works out what battles and sweeps pay, from stage numbers, fugitives, feature tables and a few
 * fields of the player record. The functions return amounts and leave it to the caller to credit
 * them. Lists are built by scaling and adding smaller ones, and ChaseReward, the one function that
 * uses chance, builds on the fixed ChaseBounty.
 */
#include "battle/rewards.h"

#include "record/main_data_save.h"
#include "record/tables/feature_tables.h"

namespace veyloran::battle {

using namespace props;
using Tables = FeatureTables;

PropList UnionBossFirstReward() { return {{kCrystal, 50}, {kUnionCoin, 100}}; }

PropList UnionBossReward(const MainDataSave& data) {
  constexpr int kDailyChallenges = 5;
  // The counter starts the day at five and falls, so anything below five means that the paid
  // challenge is over.
  return data.UnBossChallengeNum < kDailyChallenges ? PropList() : UnionBossFirstReward();
}

bool IsBossStage(int checkpoint) {
  // The binary search needs this list in ascending order; a new stage must go in at its sorted
  // place.
  constexpr std::array kBossStages{21, 46, 67, 73, 88, 126, 144, 168, 175, 196, 216, 236, 267, 274, 298};
  return std::ranges::binary_search(kBossStages, checkpoint);
}

int AdventureExperience(int checkpoint) {
  // Stage 20 gives 500 * 20 + 5000 = 15000, and boss stage 21 gives (500 * 21 + 5000) * 2 = 31000.
  return (500 * checkpoint + 5000) * (IsBossStage(checkpoint) ? 2 : 1);
}

PropList AdventureReward(int checkpoint, int privilegePercent) {
  const std::int64_t experience = AdventureExperience(checkpoint);
  // Only the first list is doubled here: the experience was already doubled by
  // AdventureExperience, and the key stays single. A negative percentage counts as 0. Stage 1 with
  // 15 percent gives 5500 + 825 = 6325 experience.
  return PropList{{kCrystal, 50}, {kGold, 10000}, {kBun, 5000}} * (IsBossStage(checkpoint) ? 2 : 1) +
         PropList{{kChestKey, 1},
                  {kPlayerExperience, experience + experience * std::max(privilegePercent, 0) / 100}};
}

PropList PeakReward(int peak) {
  return PropList{{kGold, 10000}, {kArtifactStone, 2}, {kGemShard, 4}} * (peak + 1);
}

PropList ArenaReward() { return {{kArenaCoin, 50}, {kWeeklyCoin, 50}, {kCrystal, 10}}; }

PropList ChaseBounty(const Fugitive& fugitive) {
  const int quality = fugitive.quality, grade = fugitive.grade;
  return {{kGold, Tables::BullionNum[quality] * (grade + 1)},
          {kStrengthenStone, Tables::StrengNum[quality] + grade * Tables::StrengBouns[quality]},
          {kRefineStone, Tables::RefineNum[quality] + grade * Tables::RefineBouns[quality]},
          {kEquipmentCoin, Tables::EQCionNum[quality] + grade * Tables::EQCionBouns[quality]}};
}

constexpr int kStarStoneGrade = 6;

std::optional<PropId> ChaseStarStone(const Fugitive& fugitive) {
  constexpr int kStarStoneQuality = 2;
  if (fugitive.grade < kStarStoneGrade || fugitive.quality < kStarStoneQuality) return std::nullopt;
  return StarStone(fugitive.quality);
}

PropList ChaseReward(const Fugitive& fugitive, const MainDataSave& data, Random& random) {
  constexpr int kTokenKinds = 3;
  PropList reward = ChaseBounty(fugitive);
  // The grade is tested before the draw, so a fugitive of a lower grade takes no number from
  // `random`. The quality is tested only after a lucky draw.
  if (fugitive.grade >= kStarStoneGrade && random.Next(50) >= 48) {
    if (const auto stone = ChaseStarStone(fugitive)) reward.Add(*stone, 1);
  }
  // Zero means that the event is running.
  const bool eventRuns = data.EDAIsOpen == 0;
  for (int token = 0; eventRuns && token < kTokenKinds; ++token) {
    if (const int count = random.Next(3)) reward.Add(EventToken(token), count);
  }
  return reward;
}

int ChasePoints(const Fugitive& fugitive) {
  return Tables::Integral[fugitive.quality] + fugitive.grade * Tables::IntegralBouns[fugitive.quality];
}

// The remainder makes the heroes repeat once the floors outnumber the group.
HeroId PagodaHero(int floor) { return {0, floor % RoleNum[0]}; }

PropList PagodaReward(int floor) { return {{kSoul, 1500}, {PropId::Fragment(PagodaHero(floor)), 10}}; }

PropList TrialReward(mode::Trial trial) {
  const auto ids = Tables::ExpPropType[trial.kind];
  const auto counts = Tables::ExpPropNum[trial.kind];
  // Kind 0 changes its item every three levels and has a count per level: level 4 pays ids[1],
  // counts[4] times. The other kinds pay one item, in an amount that grows with the level.
  if (trial.kind == 0) return {{ids[trial.level / 3], counts[trial.level]}};
  return {{ids[0], counts[0] * (trial.level + 1)}};
}

CaveRun CaveSweep(mode::Cave cave, int runs) {
  constexpr std::array<int, kCaveGroups> TalentNum{30, 50, 30, 50, 70, 35, 45, 60, 90, 35, 50, 70, 100};
  constexpr std::array<int, kCaveGroups> TalentProp{0, 0, 1, 1, 1, 2, 2,
                                                    2, 2, 3, 3, 3, 3};  // The gem's tier.
  const int group = cave.group;
  const PropList reward{{kPlayerExperience, 100 + 50 * group},
                        {kGold, 1000 + 300 * group},
                        {TalentGem(cave.cave, TalentProp[group]), TalentNum[group]}};
  // For group 2 and three runs this gives 600 experience, 4800 gold and 90 gems of tier 1, at a
  // cost of -6000 buns.
  return {reward * runs, PropList{{kBun, 1100 + 450 * group}} * -runs};
}

int CastleReward(const MainDataSave& data) {
  return data.CastleCheckpoint == kTopCastleFloor ? data.Castle10Reward : 1;
}

}  // namespace veyloran::battle
