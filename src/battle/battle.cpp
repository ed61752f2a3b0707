/*
 * Turns a mode's request into a finished battle. ReceiveBattle validates the request, sets up both
 * sides, lets RewardBuilder fill in the mode's reward, picks the battlefield and only then runs
 * the fight. The outcome is read back from the fight's totals, and SendCond flattens it into text
 * fields for the mode.
 */
#include "battle/battle.h"

#include "battle/fight.h"
#include "battle/rewards.h"
#include "battle/sides.h"
#include "platform/base/text.h"
#include "record/main_data_save.h"

namespace veyloran::battle {
namespace {

/// Writes a mode's reward into the result.
struct RewardBuilder {
  MainDataSave& data;
  Random& random;
  BattleResult& result;

  void operator()(mode::UnionBoss) const { result.reward = UnionBossReward(data); }
  void operator()(mode::WorldBoss) const {}
  void operator()(mode::Adventure) const {
    // The binding is a reference, so assigning to `banked` below changes the player record itself.
    auto& [banked, payoutShare, privilege] = data.AdventureEXAdd;
    result.reward = AdventureReward(data.AdvenCheckpoint, privilege);
    // With a privilege nothing is banked here; the privilege has already gone into the reward
    // above.
    if (privilege > 0) return;
    // Defeats bank experience too, so there is no limit to how often this happens.
    const int experience = AdventureExperience(data.AdvenCheckpoint);
    // Caps the sum at the largest int instead of overflowing. With 100 to add and only 30 of room
    // left, `banked` is first lowered to max - 100 and so ends exactly at max.
    banked = std::min(banked, std::numeric_limits<int>::max() - experience) + experience;
  }
  void operator()(mode::Mountain) const { result.reward = PeakReward(data.TTSChallCheck); }
  void operator()(mode::Arena) const { result.reward = ArenaReward(); }
  void operator()(const mode::Chase& chase) const {
    result.reward = ChaseReward(chase.fugitive, data, random);
    result.chasePoints = ChasePoints(chase.fugitive);
  }
  void operator()(mode::Pagoda) const { result.reward = PagodaReward(data.PgdCheck); }
  void operator()(mode::Trial trial) const { result.reward = TrialReward(trial); }
  void operator()(mode::Cave cave) const {
    CaveRun run = CaveSweep(cave, 1);
    result.reward = std::move(run.reward);
    result.cost = std::move(run.cost);
  }
  void operator()(mode::Castle) const { result.castleReward = CastleReward(data); }
  void operator()(mode::Awakening) const {}
};

/// Each adventure map has its battlefield; the other modes draw one.
int MapMain(LineUp lineUp, const MainDataSave& data, Random& random) {
  // 300 stages over 3 battlefields make 100 each, so stage 99 is on map 0 and stage 250 on map 2.
  // ReceiveBattle has already refused stages outside 0 to 299, which keeps the map in range. An
  // adventure draws no random number here.
  constexpr int kStagesPerMap = kAdventureStages / kBattlefields;
  return lineUp == LineUp::Adventure ? data.AdvenCheckpoint / kStagesPerMap : random.Next(kBattlefields);
}

// Five fighters dealing 100 each against 120 healed give 380. The figure drops below zero if the
// middle enemy heals more than the player's side deals.
double DamageFigure(const BattleTotals& totals) {
  double dealt = 0;
  for (Seat seat : SeatsOf(Side::Own)) dealt += totals.SaveAllHurt[seat];
  return dealt - totals.SaveAllTrea[{Side::Enemy, kMiddleSlot}];
}

}  // namespace

// The position of a field is its meaning, so the order of the pushes must stay. A chase gives
// line-up, outcome, reward, damage and points; a cavern gives line-up, outcome, reward and cost.
std::vector<std::string> BattleResult::SendCond() const {
  std::vector<std::string> fields{std::to_string(static_cast<int>(lineUp)), victory ? "0" : "1"};
  if (lineUp == LineUp::Awakening) return fields;
  fields.push_back(lineUp == LineUp::Castle ? std::to_string(castleReward) : reward.ToString());
  if (lineUp == LineUp::Cavern) fields.push_back(cost.ToString());
  if (lineUp == LineUp::UnionBoss || lineUp == LineUp::WorldBoss || lineUp == LineUp::Chase) {
    fields.push_back(ExactText(damage));
  }
  if (lineUp == LineUp::Chase) fields.push_back(std::to_string(chasePoints));
  return fields;
}

Result<BattleResult> ReceiveBattle(const BattleRequest& request, MainDataSave& data, Random& random,
                                   DateTime now) {
  // Both tests come before the first write to `data`, so a refused request leaves the record as it
  // was.
  if (request.formation.HeroCount() == 0) return Error{"the formation holds no hero"};
  if (!Exists(request.encounter, data)) return Error{"the mode has no such opponent"};
  BattleResult result;
  result.lineUp = LineUpOf(request.encounter);
  BattleSetup setup;
  OwnAssignment1(setup, request.formation, data);
  EnInfor1(setup, request.encounter, data);
  // Runs after both sides are set up, because an adventure changes the record here. The chase
  // reward, the map and the fight draw from the same generator in turn, so swapping these steps
  // changes what a given seed produces.
  std::visit(RewardBuilder{data, random, result}, request.encounter);
  setup.Map = MapMain(result.lineUp, data, random);

  result.SendInfor = Fight(setup, result.lineUp, random);
  result.SendInfor.foughtAt = now.ToString();
  result.victory = result.SendInfor.totals.victory;
  result.damage = DamageFigure(result.SendInfor.totals);
  return result;
}

}  // namespace veyloran::battle
