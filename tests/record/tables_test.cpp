#include <gmock/gmock.h>

#include <set>

#include "record/local_data.h"
#include "record/new_player.h"
#include "support/folders.h"
#include "support/scripted_random.h"

namespace veyloran {
namespace {

std::vector<PropId> WholeCatalogue() {
  std::vector<PropId> ids;
  for (int propClass = 0; propClass < std::ssize(PropTypeN); ++propClass) {
    for (int row = 0; row < std::ssize(PropTypeN[propClass]); ++row) {
      for (int index = 0; index < PropTypeN[propClass][row]; ++index) ids.emplace_back(propClass, row, index);
    }
  }
  return ids;
}

TEST(RecordTables, EveryCatalogueEntryHasANameOfItsOwnAndADrawnPicture) {
  std::set<std::string> names;
  for (const PropId id : WholeCatalogue()) {
    const CatalogueEntry entry = LocalData::PropInfor(id);
    names.insert(entry.name);
    EXPECT_FALSE(entry.name.empty() || entry.use.empty() || entry.source.empty()) << id.ToString();
    for (const std::string& picture : {entry.picture, LocalData::AllPFrame(entry.quality)}) {
      EXPECT_TRUE(picture.starts_with("faces/") || Exists(SourceFolder() / "assets/art" / (picture + ".svg")))
          << picture;
    }
  }
  EXPECT_EQ(names.size(), 251);
}

TEST(RecordTables, QualitiesOfOneThingShareItsPicture) {
  const std::vector<std::pair<std::string_view, CatalogueEntry>> cases{
      {"0_0_6", {"馒头", "用于深渊洞窟挑战、冒险", "挂机、每日任务、试炼场", 2, "items/0_6"}},
      {"2_1_2", {"恶魔双刃碎片", "用于英雄升星", "活动", 4, "faces/1_2_0"}},
      {"2_3_7", {"橙光宝珠  超凡", "用于提升天赋", "深渊洞窟、商店", 1, "items/2_3_1"}},
      {"3_1_2", {"天赋宝箱 史诗", "可自选天赋道具", "活动", 2, "items/3_1_0"}},
      {"5_26", {"边框< 26 >", "拥有后自动激活的边框图像", "活动", 3, "portrait-frames/26"}},
      {"6_2_1_3", {"心翼 史诗", "用于装备英雄", "商店", 2, "items/6_0_1_3"}},
      {"9_1_2_1", {"恶魔双刃", "", "", 4, "faces/1_2_1"}},
  };
  for (const auto& [id, entry] : cases) EXPECT_EQ(LocalData::PropInfor(*PropId::Parse(id)), entry) << id;
  EXPECT_EQ(LocalData::PropInfor(PropId(1, 99)), CatalogueEntry{});
}

TEST(RecordTables, EquipmentGrowsWithItsQuality) {
  EXPECT_EQ(LocalData::EQStrA({4, 0, 2}),
            (EquipmentTexts{"930", "45", "15", "攻击加成 +25%", "战斗开始按防御20比5转换成攻击。"}));
  EXPECT_EQ(LocalData::EQStrA2({3, 3, 3}), (EquipmentNumbers{1000, 50, 3, {Attribute::SpeedPercent, 5}}));
  EXPECT_THAT(LocalData::EQStrA({2, 3, 1}).suit, testing::HasSubstr("有20%几率扣除攻击者8点能量"));
  EXPECT_THAT(LocalData::EQStrA({1, 2, 0}).suit,
              testing::HasSubstr("30%几率给自身加个护盾,持续2回合。(护盾量为防御力的25%"));
}

TEST(RecordTables, EveryShopGoodHasAPriceAndALimit) {
  const MainDataSave record;
  for (int page = 0; page < kShopPageCount; ++page) {
    EXPECT_EQ(record.ShopPrice[page].size(), record.ShopType[page].size()) << page;
    EXPECT_EQ(record.ShopNum[page].size(), record.ShopType[page].size()) << page;
    EXPECT_TRUE(std::ranges::all_of(record.ShopType[page], &PropId::InBag)) << page;
  }
}

TEST(RecordStart, KeepsTheSoulShopAndListsThePlayer) {
  MainDataSave record = NewPlayer();
  record.ShopType[0][0] = record.ShopType[kSoulShopPage][0] = PropId::Fragment({0, 25});
  record.AllRewardNum = 2;
  record.StartState();
  EXPECT_EQ(record.ShopType[0][0], props::kStrengthenStone);
  EXPECT_EQ(record.ShopType[kSoulShopPage][0], PropId::Fragment({0, 25}));
  EXPECT_EQ(record.AllRewardNum, 1);
  EXPECT_EQ(record.PlayerAllInfor.at(record.OwnPosi).id, "0ZRW0");
}

TEST(RecordPools, HeroesRotateExceptOnAFirstRun) {
  struct Case {
    void (MainDataSave::*draw)(bool);
    int MainDataSave::*counter;
    int before;
    bool isFirstRun;
    HeroId hero;
  };
  using R = MainDataSave;
  for (const Case& c : {Case{&R::AllPropX0_0, &R::LuckyDRN, 0, false, {1, 1}},
                        Case{&R::AllPropX0_0, &R::LuckyDRN, 4, true, {1, 4}},
                        Case{&R::AllPropX0_0, &R::LuckyDRN, 5, true, {1, 0}},
                        Case{&R::AllPropX0_2, &R::HMGRN, 13, false, {0, 14}},
                        Case{&R::AllPropX0_2, &R::HMGRN, 14, true, {0, 12}},
                        Case{&R::AllPropX0_4, &R::TaskDRN, 1, false, {0, 24}},
                        Case{&R::AllPropX0_4, &R::TaskDRN, 2, false, {0, 6}}}) {
    MainDataSave record;
    record.*c.counter = c.before;
    (record.*c.draw)(c.isFirstRun);
    const PropList drawn = record.LuckyDAllProp + record.HMGProp1[4] + record.TaskDProp0[6];
    EXPECT_EQ(drawn[0].id, PropId::Fragment(c.hero)) << c.before;
  }
}

TEST(RecordPools, ChancePicksTwoSegmentsAndTwoHeroes) {
  MainDataSave record;
  ScriptedRandom random({1, 0, 25, 3});
  record.AllPropX(true, random);
  EXPECT_EQ((record.RoulettepProp0[5] + record.RoulettepProp0[6]).ToString(), "3_0_0*30%3_2_3*1");
  EXPECT_EQ(record.EDAP1Prop[7].ToString(), "0_0*250%2_0_25*15%1_5*3");
  EXPECT_EQ(record.SRProp[0].ToString(), "2_4_8*20%2_0_3*20");
}

}  // namespace
}  // namespace veyloran
