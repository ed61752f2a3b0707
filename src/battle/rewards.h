#pragma once

#include "battle/encounter.h"
#include "platform/base/random.h"
#include "record/prop_list.h"

// What each mode pays, for its battles, previews and sweeps alike. Stages, peaks and floors count from 0 and
// must exist. Nothing here changes the player record.
namespace veyloran::battle {

PropList UnionBossFirstReward();
/// Only the day's first challenge is paid.
PropList UnionBossReward(const MainDataSave& data);

bool IsBossStage(int checkpoint);
/// Without the privilege card's bonus.
int AdventureExperience(int checkpoint);
/// `privilegePercent` is the card's bonus on the experience, `AdventureEXAdd[2]`.
PropList AdventureReward(int checkpoint, int privilegePercent);

PropList PeakReward(int peak);

PropList ArenaReward();

/// The four things that every fugitive pays.
PropList ChaseBounty(const Fugitive& fugitive);
/// The star stone that luck may add, if the fugitive is of the grade and quality for one.
std::optional<PropId> ChaseStarStone(const Fugitive& fugitive);
/// The bounty with what luck adds: a star stone from grade 6 on, and tokens while the eight-day event runs.
PropList ChaseReward(const Fugitive& fugitive, const MainDataSave& data, Random& random);
int ChasePoints(const Fugitive& fugitive);

/// The hero in the first slot of a floor of the hero-spirit tower, whose fragments it pays.
HeroId PagodaHero(int floor);
PropList PagodaReward(int floor);

PropList TrialReward(mode::Trial trial);

struct CaveRun {
  PropList reward;  ///< Experience, gold and a talent material.
  PropList cost;    ///< Buns, as a negative count.
};
CaveRun CaveSweep(mode::Cave cave, int runs);

/// How many spirits a castle monster pays.
int CastleReward(const MainDataSave& data);

}  // namespace veyloran::battle
