/*
 * Checks what the warehouse shows on its pages and what using its chests and jades gives. Uses go
 * through ReceiveBackpackUse, which takes the item, the chosen prize and a count, and either
 * returns the yield or refuses.
 */
#include "growth/warehouse/warehouse_rules.h"
#include "support/test_player.h"

namespace veyloran::growth {
namespace {

TEST(Warehouse, PagesShareOutWhatIsHeld) {
  TestPlayer player;
  // 0_3 is held too but belongs on none of the pages.
  player.Give("3_1_2*1%2_6_0*4%2_1_5*3%1_20*2%0_3*9");
  const auto page = [&](WarehousePage shown) { return WarehouseGoods(player.data, shown).ToString(); };
  EXPECT_EQ(page(WarehousePage::All), "1_20*2%2_1_5*3%2_6_0*4%3_1_2*1");
  EXPECT_EQ(page(WarehousePage::Usable), "3_1_2*1");
  EXPECT_EQ(page(WarehousePage::Fragments), "2_1_5*3");
  EXPECT_EQ(page(WarehousePage::Special), "1_20*2%2_6_0*4");
}

TEST(Warehouse, ChoiceChestsGiveTheirChoiceUnmultiplied) {
  const struct {
    PropId chest;
    size_t choices;
    const char* last;
  } cases[]{{{3, 0, 0}, 26, "2_0_25*2"}, {{3, 0, 1}, 6, "2_1_5*2"},     {{3, 0, 2}, 26, "8_0_25*2"},
            {{3, 0, 3}, 6, "8_1_5*2"},   {{3, 0, 4}, 26, "9_0_25_2*2"}, {{3, 0, 5}, 6, "9_1_5_2*2"},
            {{3, 1, 2}, 6, "2_3_17*2"},  {{3, 2, 4}, 16, "6_4_3_3*2"}};
  TestPlayer player;
  player.data.AllRewardNum = 3;
  for (const auto& [chest, choices, last] : cases) {
    player.Give(Prop{chest, 2}.ToString());
    ASSERT_EQ(ChestChoices(chest).size(), choices);
    // Gold is not among the choices. The refusal takes no chest, since both are still there for
    // the next use.
    EXPECT_EQ(ReceiveBackpackUse(player, chest, props::kGold, 2).refusal(), "请选择道具");
    EXPECT_EQ(*ReceiveBackpackUse(player, chest, ChestChoices(chest).back(), 2), PropList::Of(last));
    EXPECT_FALSE(ReceiveBackpackUse(player, chest, ChestChoices(chest).back(), 1));
    EXPECT_TRUE(player.IsSaved());
  }
  EXPECT_TRUE(player.IsHaveSkin({{1, 5}, 2}));
  // The fragment chest gives 2; the other 55 replace the second copy of hero 1_5 and of its skin,
  // both owned after the first copy.
  EXPECT_EQ(player.ReadPropNum({2, 1, 5}), 2 + 25 + 30);
  EXPECT_EQ(player.data.EquipmentNum(), 2);
}

TEST(Warehouse, GearChestsStopOneShortOfTheStoresLimit) {
  TestPlayer player;
  player.Give("3_4_2*300%3_2_0*500");
  const PropId runeChest(3, 4, 2);
  const PropId gearChest(3, 2, 0);
  const PropId piece = ChestChoices(gearChest).front();
  // A rune chest needs no choice. One chest of each kind stays in the bag, so the refusals below
  // are about room, not about missing chests.
  const auto runes = ReceiveBackpackUse(player, runeChest, {}, 299);
  EXPECT_TRUE(std::ranges::is_sorted(*runes, {}, &Prop::id));
  EXPECT_EQ(player.data.RunesNum(), 299);
  EXPECT_EQ(player.data.AllRune.pages[0][0].attributes.size(), 3U);
  ASSERT_TRUE(ReceiveBackpackUse(player, gearChest, piece, 499));
  EXPECT_TRUE(player.IsSaved());

  const MainDataSave before = player.data;
  EXPECT_EQ(ReceiveBackpackUse(player, runeChest, {}, 1).refusal(), "符文仓库已满");
  EXPECT_EQ(ReceiveBackpackUse(player, gearChest, piece, 1).refusal(), "装备仓库已满");
  EXPECT_TRUE(player.data == before);
}

TEST(Warehouse, JadesAreAllValuedAtTheCurrentLevel) {
  TestPlayer player;
  player.Give("3_3_0*8");
  // All seven are valued at the level held before the use, though the player reaches level 2 on
  // the way.
  ASSERT_TRUE(ReceiveBackpackUse(player, props::kExperienceJade, {}, 7));
  EXPECT_EQ(player.data.MainGrade, 2);
  EXPECT_EQ(player.data.MainEX, 500);
  EXPECT_TRUE(player.IsSaved());

  player.data.MainGrade = kTopPlayerLevel;
  // At the top level a jade is still used up but yields 0 experience.
  EXPECT_EQ(ReceiveBackpackUse(player, props::kExperienceJade, {}, 1)->ToString(), "4_2*0");
  EXPECT_EQ(player.ReadPropNum(props::kExperienceJade), 0);
}

}  // namespace
}  // namespace veyloran::growth
