/*
 * Checks how grants and spends change a player's record in memory and whether the save on disk
 * follows. A typical test builds a TestPlayer, applies entries such as "8_0_8*1" (an id, then a
 * count) through SaveAllXml, SaveAllProp, Spend or Give, then reads counts, stores and signals
 * back. IsSaved compares memory with disk, so it comes after the last change that a test wants
 * saved. The last tests turn to store limits, worn gear and the shop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr HeroId kStarter{0, 0};
constexpr HeroId kMonkey{0, 8};

TEST(Ledger, SpentCrystalMovesItsCountersAndIsSaved) {
  TestPlayer player;
  std::vector<PropId> redrawn;
  player.currencyChanged.Connect([&](PropId id) { redrawn.push_back(id); });

  player.SaveAllXml(PropList::Of("1_4*2%0_0*1000"));
  // Gaining 1000 crystal leaves this counter at zero; the spend below moves it and stops at 100,
  // although 1200 is spent.
  EXPECT_EQ(player.data.DayTaskNum[1], 0);
  player.Spend({{props::kCrystal, 1200}});
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), 100);
  EXPECT_EQ(player.data.DayTaskNum[1], 100);
  EXPECT_EQ(player.data.EDAP5Complete[2], 150);
  // The 1200 spent makes two steps of 500, which leave the 160 in the second slot and arrive in
  // the third, with 200 over. The next 150 raises that remainder to 350, still short of a step.
  EXPECT_THAT(player.data.EDAP2Num, ElementsAre(0, 158, 2, 0));
  EXPECT_THAT(redrawn, ElementsAre(props::kCrystal, props::kCrystal));

  // Only the remainder changes, and the count goes negative.
  player.Spend({{props::kCrystal, 150}});
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), -50);
  EXPECT_EQ(player.data.EDAP2Num2, 350);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Ledger, GoldAndStonesScoreWithTheirSign) {
  TestPlayer player;
  player.SaveAllXml(PropList::Of("0_1*-5000%1_0*20000%1_0*-500%1_1*70%0_2*9"));
  // A loss of 5000 is kept as a negative score, not cut at zero.
  EXPECT_THAT(player.data.SROwnN, ElementsAre(12000, -5000, 70, 0, 0, 0, 0));
  EXPECT_TRUE(player.IsSaved());
}

TEST(Ledger, OnlyTheRewardsAreMultipliedAndReturned) {
  TestPlayer player;
  player.data.AllRewardNum = 2;
  // AllRewardNum doubles the first list alone, so the card ends at 3 * 2 - 1 = 5. The second list
  // is applied as given and is not part of the result.
  EXPECT_EQ(player.SaveAllXmlG(PropList::Of("1_4*3%1_5*1"), PropList::Of("1_4*-1")),
            PropList::Of("1_4*6%1_5*2"));
  EXPECT_EQ(player.ReadPropNum(props::kEpicSummonCard), 5);
  EXPECT_THAT(player.SaveAllXmlG(PropList::Of("-1"), PropList::Of("0_0*1000")), IsEmpty());
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), 1300);
  EXPECT_EQ(player.data.AllRewardNum2, -3);
}

TEST(Ledger, TheGrantTypeDecidesWhatIsAppliedAndAllOfItIsSaved) {
  for (const GrantType type : {GrantType::Plain, GrantType::WithHeroes, GrantType::WithGear}) {
    TestPlayer player;
    // The skin 9_0_8_2 stands before its hero 8_0_8, so a grant must cope with that order. Under
    // each type, 1500 of 4_2 pays the 1000 for the first level and 10 of 4_1 becomes VipEX.
    player.SaveAllXml(PropList::Of("9_0_8_2*1%7_0_1*1%6_2_1_3*3%8_0_8*1%5_4*1%4_2*1500%4_1*10%4_0*9"), type);
    const bool heroes = type != GrantType::Plain;
    EXPECT_EQ(player.data.MainGrade, 1);
    EXPECT_EQ(player.data.VipEX, 10);
    EXPECT_EQ(player.IsHaveFrame(4), heroes);
    EXPECT_EQ(player.IsHaveSkin({kMonkey, 2}), heroes);
    EXPECT_EQ(player.data.EquipmentNum(), type == GrantType::WithGear ? 3 : 0);
    EXPECT_EQ(player.data.RunesNum(), 0);
    EXPECT_TRUE(player.IsSaved());
  }
}

TEST(Ledger, AGrantOfAnyClassSavesTheWholeBag) {
  TestPlayer player;
  for (const char* grant : {"4_2*5", "4_0*5", "6_0_0_0*1"}) {
    // A separate call changes the bag first, so IsSaved holds below only if that change has
    // reached the disk along with the grant.
    player.SaveAllProp({{props::kBun, -1}});
    player.SaveAllXml(PropList::Of(grant), GrantType::WithGear);
    EXPECT_TRUE(player.IsSaved()) << grant;
  }
}

TEST(Ledger, DuplicatesTurnIntoCrystalOrFragments) {
  // One copy is kept and the spares are converted. The first 8_1_2*3 keeps the hero and turns two
  // copies into 2 * 25 = 50 fragments; the second turns three into 75. Spare skins convert even
  // while their hero is not owned, as 9_0_8_1*2 shows.
  const struct {
    const char* grant;
    PropId into;
    int firstTime, secondTime;
  } cases[] = {{"5_3*2", props::kCrystal, 300, 600},
               {"8_1_2*3", PropId::Fragment({1, 2}), 50, 75},
               {"9_0_0_1*1", PropId::Fragment(kStarter), 0, 30},
               {"9_0_8_1*2", PropId::Fragment(kMonkey), 30, 60}};
  for (const auto& [grant, into, firstTime, secondTime] : cases) {
    TestPlayer player;
    for (const int expected : {firstTime, secondTime}) {
      const auto before = player.ReadPropNum(into);
      player.SaveAllXml(PropList::Of(grant), GrantType::WithHeroes);
      EXPECT_EQ(player.ReadPropNum(into) - before, expected) << grant;
      EXPECT_TRUE(player.IsSaved()) << grant;
    }
    EXPECT_EQ(player.data.AllStarRN, grant[0] == '8' ? 3 : 1) << grant;
  }
}

TEST(Ledger, SkinsWaitForTheirHero) {
  TestPlayer player;
  player.Give("9_0_8_1*1%9_1_0_2*1%9_0_8_2*1");
  player.Give("8_0_8*1");
  // Waiting skins join in the reverse order of their arrival: 1 was given first but stands last.
  // The skin of hero 1_0 goes on waiting.
  EXPECT_THAT(player.AllCT(kMonkey).HaveSkin, ElementsAre(0, 2, 1));
  EXPECT_THAT(player.data.SaveSkin, ElementsAre(HeroLook{{1, 0}, 2}));
}

TEST(Ledger, UnknownEntriesAreLoggedAndTheRestApplied) {
  TestPlayer player;
  LogCapture log(LogLevel::Warning);
  player.SaveAllXml({{PropId(0, 10), 1},
                     {PropId(2, 9, 0), 1},
                     {PropId::Frame(27), 1},
                     {PropId::Hero({2, 0}), 1},
                     {PropId::Skin(kStarter, 3), 1},
                     {PropId::Hero(kMonkey), 0},
                     {props::kBun, 7}},
                    GrantType::WithGear);
  // The hero with a count of 0 is the sixth odd entry, but it is skipped without a warning and
  // without granting the hero.
  EXPECT_EQ(log.Take().size(), 5U);
  EXPECT_EQ(player.ReadPropNum(props::kBun), 7);
  EXPECT_EQ(player.ReadPropNum(PropId(0, 10)), 0);
  EXPECT_THAT(player.data.OwnedHeroes(), ElementsAre(kStarter));
  EXPECT_TRUE(player.IsSaved());
}

TEST(Ledger, AGainedBoxIsAnnouncedOncePerGrant) {
  TestPlayer player;
  int announced = 0;
  player.boxGained.Connect([&] { ++announced; });
  player.SaveAllXml(PropList::Of("3_0_2*2%3_1_0*1"));
  player.SaveAllXml(PropList::Of("3_0_2*-1%2_2_0*1"));
  EXPECT_EQ(announced, 1);
}

TEST(Ledger, GearFillsThePagesAndWhatFindsNoRoomIsLogged) {
  TestPlayer player;
  const std::vector<AttributeList> rolls{{{Attribute::Attack, 200}}, {{Attribute::Hp, 600}}};
  player.SaveAllProp(PropList::Of("7_0_0*1%7_1_0*1"), GrantType::WithGear, rolls);
  EXPECT_THAT(player.data.AllRune.pages[0], ElementsAre(Rune{0, 0, rolls[0]}, Rune{1, 0, rolls[1]}));

  LogCapture log(LogLevel::Warning);
  // The store stops at 600 pieces, and the whole shortfall makes one warning, not one per piece.
  player.SaveAllXml(PropList::Of("6_0_0_0*2000000000"), GrantType::WithGear);
  EXPECT_EQ(player.data.EquipmentNum(), 600);
  EXPECT_EQ(log.Take().size(), 1U);
}

TEST(Ledger, RoomIsCheckedInTheStoresThatTheListNeeds) {
  TestPlayer player;
  const auto tips = [&] {
    std::vector<std::string> found;
    for (const char* list : {"0_0*1", "6_0_0_0*9", "7_0_0*9", "6_0_0_0*1%7_0_0*1"}) {
      const auto room = player.EQMaxTipe(PropList::Of(list));
      found.push_back(room ? "" : room.refusal());
    }
    return found;
  };
  // EQMaxTipe asks whether a store is already full, not whether the list fits: with 499 pieces a
  // list of nine passes. It refuses from 500 pieces or 300 runes, below the 600 pieces that the
  // store itself takes.
  player.SaveEQ(std::vector<Equipment>(499));
  player.SaveRune(std::vector<Rune>(300));
  EXPECT_THAT(tips(), ElementsAre("", "", "符文仓库已满", "符文仓库已满"));
  player.SaveEQ(std::vector<Equipment>(1));
  player.data.AllRune.Remove({{0, 0}});
  // At 500 pieces even the list without gear is refused, while the list of runes alone passes with
  // 299 stored.
  EXPECT_THAT(tips(), ElementsAre("装备仓库已满", "装备仓库已满", "", "装备仓库已满"));
}

TEST(Ledger, WornGearIsListedByPageInSlotOrder) {
  TestPlayer player;
  player.Give("6_0_0_0*60%8_0_8*1");
  // Wearing is recorded on both sides. The hero's side keeps just the page, so the exact place has
  // to come from the piece's wearer.
  const auto wear = [&](HeroId hero, int slot, StorePosition at) {
    player.data.EquipmentTypeNum[at].wearer = Wearer{slot, hero};
    player.AllCT(hero).RoleEquipment[slot] = at.page;
  };
  wear(kStarter, 0, {1, 7});
  wear(kStarter, 2, {0, 49});
  wear(kStarter, 5, {1, 2});
  wear(kMonkey, 0, {1, 3});
  // Slot 0 names page 1, so that page comes first, with its pieces in store order, 2 before 7;
  // page 0 follows. The piece at {1, 3} belongs to another hero and is passed over.
  EXPECT_EQ(player.RoleEQPosi(kStarter), (std::vector<StorePosition>{{1, 2}, {1, 7}, {0, 49}}));
  EXPECT_THAT(player.RoleRunsePosi(kStarter), IsEmpty());
}

TEST(Ledger, OnlyTheSoulShopDrawsNewGoods) {
  // The 25 must still be unused when shop 3 draws, since it ends up in the id of the first item. A
  // draw for shop 2 would use it up.
  ScriptedRandom dice({25, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  TestPlayer player(dice);
  EXPECT_FALSE(player.ShopRefresh(2));
  EXPECT_EQ(player.ShopRefresh(3)->front().ToString(), "2_0_25");
}

}  // namespace
}  // namespace veyloran
