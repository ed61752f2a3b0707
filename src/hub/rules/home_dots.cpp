/*
 * Gathers the dots of the single features into one set for the home screen. It only reads the
 * player and keeps nothing between calls, so the set has to be worked out again after a change.
 */
#include "hub/rules/home_dots.h"

#include "hub/rules/event_dots.h"
#include "hub/rules/hero_dots.h"
#include "hub/rules/mode_dots.h"

namespace veyloran {

HomeDots RedDotCondition(const Player& player, bool activityHubShowsDot) {
  const MainDataSave& data = player.data;
  // Takes dots that need nothing but the player, and stops at the first one that shows.
  const auto any = [&](auto... dots) { return (dots(player) || ...); };
  // `RDD2_1_0` and `RDD2_1_1` count only together; either one alone leaves the adventure dark.
  return {
      .heroes = RDA0_0(player),
      .summon = player.Has(props::kEpicSummonCard, 1) || player.Has(props::kLegendSummonCard, 1),
      .mines = data.MineralTime > Seconds(0) && data.MineralChall > 0 && !data.MineralOwnTime,
      .guild = any(RDA3_0, RDA3_1, RDA3_3, RDA3_4, RDA3_5),
      .artifacts = RDA4_0(player),
      .spirit = any(RDA6_0, RDA6_1, RDA6_2),
      .worldBoss = any(RDB3_0, RDB3_1),
      .timeLimited = RDB4_0(player),
      .more = any(RDC2_0, RDC2_1, RDC2_2, RDC2_3),
      .mail = !data.Mails.empty(),
      .portrait = RDD0_0(player) || RDD0_1(player).any(),
      .vip = RDD1_0(player).any(),
      .adventure = any(RDD2_0, RDD2_2) || (RDD2_1_0(player) && RDD2_1_1(player)),
      .secretRealm = any(RDD3_0, RDD3_1, RDD3_2, RDD3_3, RDD3_4, RDD3_5, RDD3_6, RDD3_7, RDD3_7_0, RDD3_8),
      .activities = RDD4_4(player, activityHubShowsDot),
  };
}

}  // namespace veyloran
