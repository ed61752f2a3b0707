/*
 * Checks how pieces of equipment are enhanced, reset, locked, worn, smelted, sorted and ticked.
 * Smith sets up a player with an exact bag and pieces in a known store order, so tests can address
 * pieces by position. Requests then change `data`, and the tests compare store levels, bag counts
 * and the hero's bonus, or the whole save after a refusal.
 */
#include <gmock/gmock.h>

#include "heroes/equipment/forge_rules.h"
#include "heroes/equipment/outfit.h"
#include "heroes/equipment/tick_list.h"
#include "platform/base/text.h"
#include "record/save/record_string.h"
#include "support/test_player.h"

namespace veyloran::heroes {
namespace {

using enum Enhancement;
using Texts = std::vector<std::string>;

constexpr HeroId kHero{0, 0};

/// A player of that level with `bag`, and the pieces in store order; `kHero` wears the first `worn` of them.
struct Smith : TestPlayer {
  Smith(int level, std::string_view bag, const Texts& pieces, int worn = 0) {
    data.MainGrade = level;
    // Clears what a new player holds, so that later counts come from `bag` and the requests alone.
    data.AllPropN = {};
    Outfit outfit;
    for (int i = 0; const std::string& text : pieces) {
      const StorePosition at = *store.Add(Equipment::Parse(text).value());
      if (i++ < worn) {
        EXPECT_TRUE(outfit.PutIn(store, at));
      }
    }
    ReceiveDetermineEQ(*this, kHero, outfit);
    Give(bag);
  }

  double Bonus(Attribute type) const { return data.Hero(kHero).AllBonusAttribute[type]; }
  std::vector<int> Levels(Enhancement way) const {
    std::vector<int> levels;
    for (const Equipment& piece : store.pages[0]) levels.push_back(LevelOf(piece, way));
    return levels;
  }

  EquipmentStore& store = data.EquipmentTypeNum;
};

/// "6_<id>" at "star_strengthen_refine_lock", unworn.
std::string Piece(std::string_view id, std::string_view levels = "0_0_0_0") {
  return fmt::format("6_{}*{}*-1_-1_-1", id, levels);
}

TEST(EquipmentRules, AStepIsPaidAtTheCurrentLevelAndFiveStopAtTheBagOrTheCap) {
  // For this piece, strengthening from level n costs 49 * (n + 1) stones and 199 * (n + 1) gold:
  // from 10 it takes 539 and 2189, leaving 61 and 811. Refining costs 29 * (n + 1) stones, so 200
  // pay for 29 + 58 + 87 and leave 26.
  const struct {
    Enhancement way;
    // Strengthening is capped at the player level and refining at half of it, rounded down: 41 / 2
    // = 20. Stars ignore it, as the case at level 0 shows.
    int steps, playerLevel;
    const char *levels, *bag;
    int reached;
    const char* left;
  } cases[]{
      {Strengthen, 1, 50, "0_10_0_0", "1_0*600%0_1*3000", 11, "1_0*61%0_1*811"},
      {Strengthen, 5, 50, "0_0_0_0", "1_0*200%0_1*9000", 2, "1_0*53%0_1*8403"},
      {Strengthen, 5, 2, "0_0_0_0", "1_0*9000%0_1*9000", 2, "1_0*8853"},
      {Refine, 5, 50, "0_0_0_0", "1_1*200", 3, "1_1*26"},
      {Refine, 5, 41, "0_0_19_0", "1_1*9000", 20, "1_1*8420"},
      {Star, 1, 0, "9_0_0_0", "2_5_1*31", 10, "2_5_1*1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bag);
    Smith player(c.playerLevel, c.bag, {Piece("3_0_0", c.levels)});
    const CharacterData hero = player.data.Hero(kHero);
    ASSERT_TRUE(EnhancePiece(player, {}, c.way, c.steps));
    EXPECT_EQ(player.Levels(c.way), std::vector{c.reached});
    for (const Prop& left : PropList::Of(c.left)) EXPECT_EQ(player.data.Count(left.id), left.count);
    // Five steps in one request count once, and only strengthening counts for this task.
    EXPECT_EQ(player.data.DayTaskNum[2], c.way == Strengthen ? 1 : 0);
    EXPECT_TRUE(player.data.Hero(kHero) == hero);
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST(EquipmentRules, RefusalsNameWhatIsShortBeforeTheCapAndChangeNothing) {
  // Prices at these levels are 490 stones and 1990 gold, 145 refining stones, and 12 or 33 star
  // stones. One short of the price names the item; the exact price moves on to the cap.
  const struct {
    Enhancement way;
    std::string piece;
    // The one-key request checks for full stars before it counts stones, while the single step
    // counts stones first, even at star 10.
    const char *bag, *inBag, *oneKey;
  } cases[]{
      {Strengthen, Piece("0_0_0", "0_9_0_0"), "0_0*1", "强化石不足", "强化石不足"},
      {Strengthen, Piece("0_0_0", "0_9_0_0"), "1_0*490", "金币不足", "金币不足"},
      {Strengthen, Piece("0_0_0", "0_9_0_0"), "1_0*490%0_1*1990", "已强化到当前最大等级",
       "已强化到当前最大等级"},
      {Refine, Piece("0_0_0", "0_0_4_0"), "1_1*144", "精炼石不足", "精炼石不足"},
      {Refine, Piece("0_0_0", "0_0_4_0"), "1_1*145", "已强化到当前最大等级", "已精炼到当前最大等级"},
      {Star, Piece("1_0_0"), "2_5_0*99", "装备品质不够", "装备品质不足"},
      {Star, Piece("2_0_0", "3_0_0_0"), "2_5_0*11", "升星道具不足", "升星道具不足"},
      {Star, Piece("2_0_0", "10_0_0_0"), "2_5_0*32", "升星道具不足", "装备星级已满"},
      {Star, Piece("2_0_0", "10_0_0_0"), "2_5_0*33", "已升星到当前最大等级", "装备星级已满"},
  };
  for (const auto& c : cases) {
    Smith player(9, c.bag, {c.piece}, 1);
    const MainDataSave before = player.data;
    EXPECT_EQ(EnhancePiece(player, {}, c.way, 1).refusal(), c.inBag);
    EXPECT_EQ(EQOneKeyEnhance(player, kHero, c.way).refusal(), c.oneKey);
    EXPECT_TRUE(player.data == before);
  }
  Smith bare(9, "0_0*1", {});
  EXPECT_EQ(EQOneKeyEnhance(bare, kHero, Star).refusal(), "该英雄没有穿戴装备");
  EXPECT_EQ(EQOneKeyTakeOffSend(bare, kHero).refusal(), "该英雄没有穿戴装备");
  EXPECT_EQ(EQOneKeyResetSend(bare, kHero).refusal(), "无装备可重置");
}

TEST(EquipmentRules, BootsGiveAFifthOfTheirHpAndAllOfTheirStarsToAttackAndDefence) {
  Smith player(50, "1_0*999%0_1*999%1_1*999%2_5_2*99", {Piece("4_3_0")}, 1);
  EXPECT_EQ(player.Bonus(Attribute::Accuracy), 6);
  for (const Enhancement way : kEnhancements) ASSERT_TRUE(EnhancePiece(player, {}, way, 1));
  const auto& base = player.data.Hero(kHero).AllBasicsAttribute;
  // The piece starts with 1400 HP. Strengthening and refining add 70 and 140 between them, and the
  // star adds 5% of the hero's own base.
  EXPECT_NEAR(player.Bonus(Attribute::Hp), 1400 + 70 + 140 + base[Attribute::Hp] * 0.05, 1e-6);
  // A fifth of 1400, 70 and 140 is 280, 14 and 28. The star's 5% is taken from this attribute's
  // own base and is not divided.
  for (const Attribute type : {Attribute::Attack, Attribute::Defence})
    EXPECT_NEAR(player.Bonus(type), 280 + 14 + 28 + base[type] * 0.05, 1e-6);
  EXPECT_TRUE(player.IsSaved());

  ASSERT_TRUE(EQOneKeyTakeOffSend(player, kHero));
  for (const double bonus : player.data.Hero(kHero).AllBonusAttribute) EXPECT_NEAR(bonus, 0, 1e-6);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EquipmentRules, OneKeyRaisesTheLowestPiecesFirst) {
  Smith few(10, "1_0*1000%0_1*5000", {Piece("0_0_0", "0_3_0_0"), Piece("0_1_0", "0_5_0_0")}, 2);
  ASSERT_TRUE(EQOneKeyEnhance(few, kHero, Strengthen));
  // The piece at 3 pays 49 * (4 + 5 + 6) = 735 stones. Lifting the other one to 6 would cost 294,
  // more than the 265 left.
  EXPECT_EQ(few.Levels(Strengthen), (std::vector{6, 5}));
  EXPECT_EQ(few.data.Count(props::kStrengthenStone), 265);
  EXPECT_EQ(few.data.Count(props::kGold), 2015);

  Smith rich(99, "1_1*99999%2_5_0*11%2_5_1*99%2_5_2*99",
             {Piece("2_0_0", "3_0_0_0"), Piece("3_1_0", "5_0_3_0"), Piece("4_2_0", "6_0_7_0")}, 3);
  ASSERT_TRUE(EQOneKeyEnhance(rich, kHero, Refine));
  // Stones are plentiful and the cap is 99 / 2 = 49, so neither ends this press; it stops with the
  // two lowest pieces level at 5.
  EXPECT_EQ(rich.Levels(Refine), (std::vector{5, 5, 7}));
  // The lowest piece has too few stones, so the next lowest rises, and only that one.
  ASSERT_TRUE(EQOneKeyEnhance(rich, kHero, Star));
  EXPECT_EQ(rich.Levels(Star), (std::vector{3, 6, 6}));
  EXPECT_TRUE(rich.IsSaved());
}

TEST(EquipmentRules, TheLockStopsTheBagsResetButNotTheHeros) {
  Smith player(9, "0_0*1", {Piece("2_0_0", "1_3_2_1"), Piece("4_0_0", "10_0_0_1")}, 1);
  // The whole price comes back: 49 * (1 + 2 + 3) stones, 199 * 6 gold, 29 * (1 + 2) refining
  // stones and 3 for the star.
  EXPECT_EQ(EQOneKeyResetSend(player, kHero)->ToString(), "1_0*294%0_1*1194%1_1*87%2_5_0*3");
  EXPECT_EQ(player.store.pages[0][0].ToString(), "6_2_0_0*0_0_0_1*0_0_0");
  EXPECT_NEAR(player.Bonus(Attribute::Attack), 415, 1e-6);

  const StorePosition spare{0, 1};
  EXPECT_EQ(ReceiveEQReset(player, {spare}).refusal(), "装备无法重置");
  // The request switches the lock, so here it unlocks a piece that was stored as locked.
  ReceiveEQLock(player, spare);
  // Ten stars cost 3 * (1 + 2 + ... + 10) = 165 stones.
  EXPECT_EQ(ReceiveEQReset(player, {spare})->ToString(), "2_5_2*165");
  EXPECT_EQ(player.data.Count(props::StarStone(4)), 165);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EquipmentRules, APieceOnceChangedKeepsItsWholeFormWhenItsNumbersAreBackToNothing) {
  Smith player(50, "", {"6_1_3_2*0", Piece("1_3_2", "0_3_2_0"), "6_2_0_0*0", "6_2_0_0*0"}, 1);
  ASSERT_TRUE(EQOneKeyTakeOffSend(player, kHero));
  ASSERT_TRUE(ReceiveEQReset(player, {{0, 1}}));
  // Locked and unlocked again, the piece has the same numbers as the untouched one after it, yet
  // its text stays in the long form.
  ReceiveEQLock(player, {0, 2});
  ReceiveEQLock(player, {0, 2});
  player.Give("6_3_0_0*1");

  const Texts whole{"6_1_3_2*0_0_0_0*-1_-1_-1", "6_1_3_2*0_0_0_0*-1_-1_-1", "6_2_0_0*0_0_0_0*-1_-1_-1",
                    "6_2_0_0*0", "6_3_0_0*0"};
  const auto texts = [](const EquipmentStore& store) {
    Texts found;
    for (const Equipment& piece : store.pages[0]) found.push_back(piece.ToString());
    return found;
  };
  EXPECT_EQ(texts(player.store), whole);
  EXPECT_EQ(texts(player.Reloaded().EquipmentTypeNum), whole);
  EXPECT_THAT(RecordSections(player.data)[9], testing::StartsWith(Join(whole, ",") + "$"));
  EXPECT_TRUE(player.IsSaved());
}

TEST(EquipmentRules, ThreeAlikeMakeASuitOfTheLowestQuality) {
  Smith player(9, "0_0*1", {Piece("3_0_1"), Piece("2_0_1"), Piece("4_0_1"), Piece("4_0_2")}, 3);
  EXPECT_EQ(player.data.Hero(kHero).EquipmentSuit, EquipmentId::FromCode(33));
  // A working copy: changes to it reach the player once ReceiveDetermineEQ takes it.
  Outfit outfit = Outfit::Of(player, kHero);
  EXPECT_EQ(outfit.PutIn(player.store, {0, 1}).refusal(), "已装备中, 无法再次装备");
  // Three weapons fill the weapon slot and the free slots, so a fourth finds no place.
  EXPECT_EQ(outfit.PutIn(player.store, {0, 3}).refusal(), "装备已满, 请先卸下装备");

  // Another weapon takes the weapon slot, and the old one moves to a free slot.
  outfit.slots[0] = outfit.slots[4] = std::nullopt;
  ASSERT_TRUE(outfit.PutIn(player.store, {0, 3}) && outfit.PutIn(player.store, {0, 0}));
  ReceiveDetermineEQ(player, kHero, outfit);
  EXPECT_FALSE(player.data.Hero(kHero).EquipmentSuit);
  EXPECT_EQ(player.store.pages[0][0].wearer, (Wearer{4, kHero}));
  EXPECT_FALSE(player.store.pages[0][1].wearer);
  EXPECT_EQ(player.Bonus(Attribute::DamageIncrease), 5 + 6);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EquipmentRules, SmeltingRemovesExactlyTheTickedPieces) {
  Smith player(
      9, "0_0*1",
      {Piece("0_0_0"), Piece("1_0_0"), Piece("2_0_0"), Piece("3_0_0"), Piece("4_0_0"), Piece("4_1_0")});
  // These lie behind positions 0 and 1, so removing them leaves the positions of the next call
  // valid.
  const auto smelted = EQMelting(player, {{0, 2}, {0, 3}, {0, 4}});
  EXPECT_EQ(smelted->yield.ToString(), "0_2*1700%2_5_0*5%2_5_1*10%2_5_2*10");
  EXPECT_EQ(EQMelting(player, {{0, 0}, {0, 1}})->yield.ToString(), "0_2*120");
  EXPECT_EQ(player.store.pages[0], (std::vector<Equipment>{{.id = {4, 1, 0}}}));
  EXPECT_EQ(player.data.Count(props::kEquipmentCoin), 1820);
  EXPECT_TRUE(player.IsSaved());
}

TEST(EquipmentRules, ListsAreSortedWithLaterPiecesFirstAmongEquals) {
  const Smith player(9, "0_0*1",
                     {Piece("0_0_0"), Piece("1_0_0", "0_0_5_0"), Piece("2_0_0", "1_0_0_0"), Piece("4_1_2"),
                      Piece("0_0_1", "0_200_0_0"), Piece("2_0_0", "1_9_9_0"), Piece("0_0_3")},
                     1);
  const auto order = [&](PieceOrder by) {
    return Join(SortedPieces(player.store, player.store.Positions(), by), "",
                [](StorePosition at) { return std::to_string(at.index); });
  };
  // Piece 0 leads by being worn. Stars outrank strengthening, so 5 and 2 with one star precede 4
  // with its 200 levels; 5 beats 2 by its other levels.
  EXPECT_EQ(order(PieceOrder::WornFirst), "0524136");
  EXPECT_EQ(order(PieceOrder::ByLevels), "5241360");
  EXPECT_EQ(order(PieceOrder::ByCode), "3521640");
}

TEST(EquipmentRules, TheLimitOfNinetyNineCountsInStoreOrder) {
  EquipmentStore store;
  for (int i = 0; i < 120; ++i) store.Add({});
  const PiecePositions all = store.Positions();
  TickList list(all);
  list.Set(all[119], true);
  list.Set(all[110], true);
  EXPECT_TRUE(list.TickedAmongFirst().empty());
  list.TickAll();
  // TickAll ticked positions 0 to 98 and kept the two ticks further on.
  list.Set(all[0], false);
  PiecePositions expected(all.begin() + 1, all.begin() + 99);
  EXPECT_EQ(list.TickedAmongFirst(), expected);
  expected.push_back(all[110]);
  // This counts ticked pieces instead of positions: 1 to 98 make 98, so 110 is the ninety-ninth
  // and 119 falls out.
  EXPECT_EQ(list.FirstTicked(), expected);
}

}  // namespace
}  // namespace veyloran::heroes
