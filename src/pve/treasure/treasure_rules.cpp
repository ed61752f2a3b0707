/*
 * Builds the chest's reward table and draws from it: the keys for all openings are checked first,
 * then the rewards are collected and settled in one call.
 */
#include "pve/treasure/treasure_rules.h"

namespace veyloran::pve {

using namespace props;

PropList TreasureTable() {
  PropList table;
  for (int badge = 0; badge < LocalData::kBadgeCount; ++badge) table.Add(BadgeItem(badge), 0);
  for (const PropId id : {StarStone(2), StarStone(3), kEpicSummonCard, kLegendSummonCard}) table.Add(id, 0);
  return table + PropList{{kCrystal, 188},
                          {kGold, 100000},
                          {kStrengthenStone, 2000},
                          {kRefineStone, 1000},
                          {kSpiritOrb, 10}};
}

Outcome<PropList> SendTreasureDraw(Player& player, int times) {
  constexpr int kMostDrawn = 4;
  if (!player.Has(kChestKey, times)) return Refusal{"宝箱钥匙不足"};
  const PropList table = TreasureTable();
  PropList rewards;
  for (int opening = 0; opening < times; ++opening) {
    const Prop& drawn = table[player.RandN.Next(static_cast<int>(table.size()))];
    // The upper bound of `Next` is exclusive, hence the + 1; a fixed entry such as 188 crystals
    // pays its own count.
    rewards.Add(drawn.id, drawn.count > 0 ? drawn.count : player.RandN.Next(1, kMostDrawn + 1));
  }
  // A ten-fold draw passes -10 keys along with the gains.
  return player.SaveAllXmlG(rewards, {{kChestKey, -times}});
}

}  // namespace veyloran::pve
