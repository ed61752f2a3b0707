/*
 * Decides which floors are open and pays for victories and sweeps. PgdCheck is both the number of
 * floors won and the index of the next; with 5, floors 0 to 4 are won and floor 5 is next. Both
 * kinds of payment set the floor's own count first and then go through Pay, which takes a daily
 * try and saves.
 */
#include "pve/pagoda/pagoda_rules.h"

#include "battle/rewards.h"

namespace veyloran::pve {
namespace {

constexpr const char* kNoTriesLeft = "挑战次数不足";

/// Takes one of the day's tries and grants `reward`; the caller has set the floor's own count.
PropList Pay(Player& player, const PropList& reward) {
  --player.data.AllPgdChallNum;
  PropList granted = player.SaveAllXmlG(reward);
  player.DailyTaskS(DailyTask::PagodaChallenge);
  player.XMLFun.UpateM5({Main5::Pagoda});
  return granted;
}

}  // namespace

FloorState PagodaFloorState(const MainDataSave& data, int floor) {
  if (floor == data.PgdCheck) return FloorState::Next;
  return floor < data.PgdCheck ? FloorState::Won : FloorState::Locked;
}

// Floor 10, for example, has level 40 and power 490200.
PagodaGuardian GuardianOf(int floor) {
  return {.look = {battle::PagodaHero(floor), floor / RoleNum[0] + 1},
          .level = 3 * floor + 10,
          .power = 18000 * floor + 310200};
}

Outcome<> CanChallengePagoda(const MainDataSave& data) {
  if (data.AllPgdChallNum <= 0) return Refusal{kNoTriesLeft};
  return {};
}

PropList ReceivePagodaChalleng(Player& player, const battle::BattleResult& result) {
  // A defeat returns before anything is counted, so it costs no try.
  if (!result.victory) return {};
  MainDataSave& data = player.data;
  // The victory itself uses one of the floor's attempts, and the increment opens the next floor.
  data.PgdChallNum.at(data.PgdCheck++) = kPagodaFloorAttempts - 1;
  player.AchieveTask(Achievement::PagodaFloors);
  return Pay(player, result.reward);
}

Outcome<PropList> PagodaSweep(Player& player, int floor) {
  MainDataSave& data = player.data;
  if (PagodaFloorState(data, floor) != FloorState::Won) return Refusal{};
  if (data.AllPgdChallNum <= 0 || data.PgdChallNum.at(floor) <= 0) return Refusal{kNoTriesLeft};
  --data.PgdChallNum[floor];
  // The upper bound is exclusive, so adding 1 makes kMostSweepFragments possible.
  const int fragments = player.RandN.Next(kFewestSweepFragments, kMostSweepFragments + 1);
  return Pay(player,
             {{props::kSoul, kPagodaSweepSouls}, {PropId::Fragment(battle::PagodaHero(floor)), fragments}});
}

}  // namespace veyloran::pve
