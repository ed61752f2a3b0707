/*
 * Counts fights and damage in the record and pays out the damage tiers. A fight lowers the
 * remaining attempts and raises the total, which claims only compare with a threshold and never
 * spend, so one total can unlock several tiers.
 */
#include "social/world_boss/world_boss_rules.h"

namespace veyloran::social {

Outcome<> CanFightWorldBoss(const MainDataSave& data) {
  if (data.WBChallNum <= 0) return Refusal{"挑战次数不足"};
  return {};
}

void ReceiveWorldBChall(Player& player, const battle::BattleResult& result) {
  // The count is not checked here; `CanFightWorldBoss` has to pass before the fight.
  --player.data.WBChallNum;
  player.data.WBOwnInjury += result.damage;
  player.MainTaskS(ChapterTask::WorldBossFights);
  player.XMLFun.UpateM3({Main3::WorldB});
}

PropList WorldBossSpoils(int badges, int orbs, int stars, int shards, int gold) {
  return {{props::BadgeItem(0), badges},
          {props::kSpiritOrb, orbs},
          {props::kEnergyStar, stars},
          {props::kSecretShard, shards},
          {props::kGold, gold}};
}

PropList WorldBossDamageReward(int tier) {
  // Tiers count from 0: 0 and 1 pay least, then 2 to 4, 5 to 7, and 8 upwards.
  if (tier < 2) return WorldBossSpoils(1, 5, 2, 2, 50'000);
  if (tier < 5) return WorldBossSpoils(1, 10, 5, 4, 100'000);
  if (tier < 8) return WorldBossSpoils(1, 20, 10, 6, 200'000);
  return WorldBossSpoils(1, 30, 20, 9, 300'000);
}

Outcome<PropList> ReceiveWorldBAdd(Player& player, int tier) {
  MainDataSave& data = player.data;
  if (data.WorldBossAdd.at(tier)) return Refusal{};
  if (data.WBOwnInjury < LocalData::NeedInjury[tier]) return Refusal{"伤害不足"};
  // The mark is what refuses a second claim of the tier.
  data.WorldBossAdd[tier] = true;
  PropList granted = player.SaveAllXmlG(WorldBossDamageReward(tier));
  player.XMLFun.UpateM3({Main3::WorldB});
  return granted;
}

}  // namespace veyloran::social
