/*
 * Keeps the order of the caves and settles fights and sweeps. CaveCheck1 and CaveCheck2 name the
 * group and the place of the next cave; a won fight moves them on by one, and a sweep leaves them
 * alone.
 */
#include "pve/cavern/cavern_rules.h"

#include "battle/rewards.h"

namespace veyloran::pve {
namespace {

// With six caves to a group, group 2, cave 3 is number 15.
int Ordinal(battle::mode::Cave cave) { return cave.group * battle::kCavesPerGroup + cave.cave; }

}  // namespace

CaveState StateOfCave(const MainDataSave& data, battle::mode::Cave cave) {
  // Once the last group is finished, the record points just past it, and every cave counts as
  // cleared.
  const int ahead = Ordinal(cave) - Ordinal({data.CaveCheck1, data.CaveCheck2});
  return ahead < 0 ? CaveState::Cleared : ahead == 0 ? CaveState::Next : CaveState::Ahead;
}

int CavePower(battle::mode::Cave cave) { return 100000 + 10000 * Ordinal(cave); }

// Costs are held as negative amounts, so the sign is turned to get a price.
Prop CaveRunPrice(battle::mode::Cave cave) { return (-battle::CaveSweep(cave, 1).cost)[0]; }

Outcome<> CanAffordCave(const Player& player, battle::mode::Cave cave, int runs) {
  if (!player.Has(-battle::CaveSweep(cave, runs).cost)) return Refusal{"馒头不足"};
  return {};
}

PropList ReceiveCaveChall(Player& player, const battle::BattleResult& result) {
  if (!result.victory) return {};
  MainDataSave& data = player.data;
  // After the sixth cave, place 5, the next is place 0 of the following group.
  if (++data.CaveCheck2 >= battle::kCavesPerGroup) {
    data.CaveCheck2 = 0;
    ++data.CaveCheck1;
  }
  PropList granted = player.SaveAllXmlG(result.reward, result.cost);
  player.MainTaskS(ChapterTask::CavernStages);
  player.DailyTaskS(DailyTask::CavernChallenge);
  player.XMLFun.UpateM5({Main5::Cave});
  return granted;
}

Outcome<PropList> SendCaveSweep(Player& player, battle::mode::Cave cave, int runs) {
  if (runs <= 0 || StateOfCave(player.data, cave) != CaveState::Cleared) return Refusal{};
  if (const auto affordable = CanAffordCave(player, cave, runs); !affordable) return affordable.failure();
  const battle::CaveRun run = battle::CaveSweep(cave, runs);
  PropList granted = player.SaveAllXmlG(run.reward, run.cost);
  // Counts once for the whole sweep, however many runs it has.
  player.DailyTaskS(DailyTask::CavernChallenge);
  return granted;
}

}  // namespace veyloran::pve
