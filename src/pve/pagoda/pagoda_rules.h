#pragma once

// The hero-spirit tower: each floor is won once in battle, and can then be swept. Floors count from 0.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

inline constexpr int kPagodaFloors = 2 * RoleNum[0];
inline constexpr int kPagodaDailyTries = 10;

// What a sweep pays: souls, and a few fragments of the floor's hero.
inline constexpr int kPagodaSweepSouls = 200;
inline constexpr int kFewestSweepFragments = 1;
inline constexpr int kMostSweepFragments = 3;

enum class FloorState { Won, Next, Locked };

/// A floor's guardian as the panel presents it.
struct PagodaGuardian {
  HeroLook look;
  int level = 0;
  int power = 0;
};

FloorState PagodaFloorState(const MainDataSave& data, int floor);
PagodaGuardian GuardianOf(int floor);

/// Whether the next floor may be fought today.
Outcome<> CanChallengePagoda(const MainDataSave& data);
/// Settles a fight for the next floor; a defeat costs nothing. Gives what was granted.
PropList ReceivePagodaChalleng(Player& player, const battle::BattleResult& result);
/// Sweeps a floor that has been won. Gives what was granted.
Outcome<PropList> PagodaSweep(Player& player, int floor);

}  // namespace veyloran::pve
