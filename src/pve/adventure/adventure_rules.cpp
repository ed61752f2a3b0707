/*
 * Tests whether the player may fight a stage, finds the next stage's node on a map and books the
 * result of a fight. All of it turns on AdvenCheckpoint, which goes up by one with each win and so
 * is the index of the next stage.
 */
#include "pve/adventure/adventure_rules.h"

#include <fmt/format.h>

#include "hub/rules/mode_dots.h"

namespace veyloran::pve {

Outcome<> CanChallengeStage(const Player& player, int stage) {
  if (stage != player.data.AdvenCheckpoint) return Refusal{};
  if (!RDD2_2(player)) return Refusal{"等级不足"};
  return {};
}

Outcome<int> LocateNextStage(const Player& player, int map) {
  const int stage = player.data.AdvenCheckpoint;
  // Goes before the name lookup below, which has no entry for a finished adventure.
  if (stage < 0 || stage >= battle::kAdventureStages) return Refusal{"关卡挑战完毕,已无关卡可挑战"};
  if (!RDD2_2(player)) return Refusal{"当前等级,无可挑战关卡"};
  // With 100 stages to a map, stage 250 lies on map 2 at node 50.
  if (const int itsMap = stage / kStagesPerMap; itsMap != map)
    return Refusal{fmt::format("请先前往{}", kAdventureMapNames[itsMap])};
  return stage % kStagesPerMap;
}

PropList ReceiveAdvenChall(Player& player, const battle::BattleResult& result) {
  PropList granted;
  if (result.victory) {
    ++player.data.AdvenCheckpoint;
    granted = player.SaveAllXmlG(result.reward);
    player.MainTaskS(ChapterTask::AdventureStages);
  }
  // A defeat is saved too: setting the battle up has banked its experience.
  player.XMLFun.UpateM3({Main3::Adven});
  return granted;
}

}  // namespace veyloran::pve
