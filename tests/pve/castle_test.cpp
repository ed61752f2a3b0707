/*
 * Checks the castle's rules on a test player: how scripted draws lay out a floor, how cells are
 * revealed and paid, and how reveals run out and are bought.
 */
#include "pve/castle/castle_rules.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran::pve {
namespace {

TEST(Castle, TheTopFloorIsDrawnWithItsMultipleWhichItsTreasuresPay) {
  // A drawn place counts the cells still free: with 0 and 1 taken, 32 means cell 34. The rules
  // must draw in this order, or later values land in the wrong field.
  ScriptedRandom dice({0, 0, 4,                                 // three monsters, three treasures, sevenfold
                       0, 1, 5, 2, 0, 0, 25, 0, 32, 0, 1, 1,    // place, group, hero, skin
                       0, 7, 1, 0, 0, 8, 1,  0, 0,  2, 1, 0});  // place, sort, orb, count; the stairs
  TestPlayer player(dice);
  player.data.CastleCheckpoint = 9;
  SendCastleInto(player);
  for (const auto& [cell, text] : {std::pair{0, "2*0*1_5_2"},
                                   {1, "2*0*0_25_0"},
                                   {34, "2*0*0_1_1"},
                                   {2, "1*0*1_17*3"},
                                   {3, "1*0*2_6*2"},
                                   {4, "1*0*1_18*4"},
                                   {5, "3*0"},
                                   {6, "0*0"}})
    EXPECT_EQ(player.data.CastleProp[cell].ToString(), text);

  // Refused until the cell is revealed, and again once it is emptied.
  EXPECT_FALSE(SendCastleTreasure(player, 2));
  ASSERT_TRUE(SendCastleClickF(player, 2));
  // The cell holds 3, and the sevenfold floor pays 21.
  EXPECT_EQ(SendCastleTreasure(player, 2)->ToString(), "1_17*21");
  EXPECT_FALSE(SendCastleTreasure(player, 2));
  EXPECT_EQ(player.data.CastleNowTreasure, 2);
  EXPECT_EQ(player.data.CastleChallNum, 149);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Castle, RevealingAllGoesInOrderAsFarAsTheRevealsLast) {
  TestPlayer player;
  player.data.CastleChallNum = 5;
  SendCastleInto(player);
  ASSERT_TRUE(SendCastleClickF(player, 1));
  // One of five reveals is spent on cell 1, so the other four go to the lowest cells left.
  EXPECT_EQ(*SendCastleClickFAll(player), (std::vector{0, 2, 3, 4}));
  EXPECT_EQ(player.data.DayTaskNum[13], 5);
  EXPECT_EQ(SendCastleClickFAll(player).refusal(), "次数不足");
  EXPECT_EQ(SendCastleClickF(player, 9).refusal(), "次数不足");

  const auto crystal = player.ReadPropNum(props::kCrystal);
  ASSERT_TRUE(BuyCastleReveals(player, 10));
  // Ten reveals cost 200, so 20 apiece.
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), crystal - 200);
  EXPECT_EQ(player.data.CastleChallNum, 10);
  EXPECT_EQ(player.data.CastleUpperLimit, 20);
  EXPECT_EQ(SendCastleReset(player).refusal(), "水晶不足");
  EXPECT_TRUE(player.IsSaved());
}

}  // namespace
}  // namespace veyloran::pve
