/*
 * Pins down the stored form of a record in three places: the record string, single values
 * addressed by a path, and the sixteen files of a slot. The string tests compare whole sections
 * with literals and then feed damaged strings to the parser. The path tests go through
 * SetMainValue and GetMainValue, whose paths are built from the same file, group and field tags
 * that the file test outlines. The literals spell out the format itself, so changing one to make a
 * test pass means changing what stored records look like.
 */
#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "record/save/main_values.h"
#include "record/save/record_string.h"
#include "support/scripted_random.h"
#include "support/test_slot.h"

namespace veyloran {
namespace {

// The separator stands between the copies and not after the last one: Times(3, "0") is "0,0,0".
// Other separators build the nested lists.
std::string Times(int count, std::string_view text, std::string_view separator = ",") {
  return Join(std::vector(count, text), separator);
}
std::string Zeros(int count) { return Times(count, "0"); }

TEST(RecordString, OfANewPlayer) {
  ScriptedRandom random({5, 0, 0, 0, 0});
  // "@" and two digits stand for that midnight of June 2027.
  const std::vector<std::string> expected{
      "3&3ZRW0&3ZRW0&@10&@10&2027/06/09 10:00:00&0&0&0&0&272200&0&0_0&-1&1&1&无&3$0&&0&$" + Zeros(7) + "&" +
          Zeros(7) + "&" + Zeros(11) + "&" + Times(15, "-1*-1*-1*-1*-1*-1") + "$0&0&$0&0",
      "&$0&0&0&0,0,0,0$1&&0,0,0,0,0$1&0&-1&&5&0,0,0,0,0,0,0&0,0,0,0,0&0,0,0,0,0&0&0$0&0&20&20",
      "0&0$" + Times(9, "-1") + "&" + Zeros(9) + "$" + Times(9, "-1*-1*-1*-1*-1") + "&" +
          Times(9, "1_1_1_1_1") + "&" + Times(9, "0_0_0_0_0_0"),
      "2027/06/08 10:00:00&2027/06/08 16:00:00&3&2&0&0&3,2,6,0,0$0&2&1&0,0,0$10000&10000&20&0&10&0&&" +
          *GetMainValue(NewPlayer(), "MainCont3/PK/PKPlayer") + "$5&0&$10&2,0,0&0&0",
      "999_999_99_99_99_99_99_99_99_99_99_99_99_99_99_99_99,999_999_99_99_10_99_99_99_99_99_1_1_99_99_99_99,"
      "15_10_5_3,5_5_5_5_5_5_5_5_5_5_5_5,5_5_5_5_30_30_30_1_1,5_5_5_5_3_3_3_3_1_1,5_5_5_5_99_99_99_99_10_1_"
      "10_5&2_0_0*2_0_1*2_0_2*2_0_3*2_0_4*2_0_5*2_0_6*2_0_7*2_0_8*2_0_9*2_0_10*2_0_11&999,999,1500,2,1,2,1,1,"
      "1,1,120,120$0&&&" +
          Zeros(16) + "$0&0&",
      "1&1&0&0&0$0&40&0&0&&&0,0$0&10&$0,0,0&1,1,1$0&0$" + Zeros(6) + "&" + Times(6, "-1") + "&" +
          Times(6, "-1") + "$0&1&150&30&0&0&0&0&$&&&",
      "--&1&0&0$0,0,0&2000-01-1 00:00:00,2000-01-1 "
      "00:00:00&0,0&0,0$@14&@21&0&0&0$@09&@17&1&1&&&0$@14&@29&0&&&0&11$@14&@21&0&&&0&0$@09&@16$@09&@10&1&-1&"
      "5$6&30$1&",
      "0,0,@09,@09,@09,@09,@09&0,0,@10,@16,@10,@16,2028/06/08 00:00:00,2028/06/08 "
      "00:00:00&&1&&1,2,2,2,2,2&1,3,3,3,1,1&&&&$@09&@16&0,0,0,0,0,0,0&0&$0&@09&@17&1&&0,160,0,0&0&&1,2,2,3,1,"
      "2,10,10,100,100,2,4,100,100,100,5,3,5,5,30,4,4&0,0,0,0,0,0,0&&10,10,5,10,10,3,50,5,99,99&0,0,0,0&2027/"
      "05/20 00:00:00",
      "300,100000," + Zeros(8) + "$" + Zeros(21) + "$" +
          Join(std::array{26, 6, 4, 24, 11, 3, 5}, "*", Zeros) + "$" +
          Join(std::array{6, 4, 5, 1, 5}, "*", Zeros),
      "$$$$$$$$$$$",
      "$$$$$$$$$$$",
      "0_0*0*0*272200*0*0*1*0**810,390,1950,5,150,5,0,0,100,5,0,0,0,110*" + Zeros(14) +
          "*0,0,0,0*0,0,0,0*-1,-1,-1,-1,-1,-1*-1,-1,-1,-1,-1,-1*0,0,0,0*-1$",
      "-1",
      "0*0*0$召唤卡,每日登录奖励:,1_4*1%1_5*1,@12^游戏福利1,新玩家福利如下:,1_5*500,@12^游戏福利2,"
      "新玩家福利如下:,3_0_2*2,@12",
  };
  // The 3 passed here comes back as the first field of the first section. Midnights are then
  // shortened to "@" and the day. A time such as 2027/06/09 10:00:00 does not contain the midnight
  // text and stays written out, as do dates outside June 2027.
  std::string text = InforContAll(3, kTestNow, random);
  for (const int day : {9, 10, 12, 14, 16, 17, 21, 29})
    text = ReplaceAll(text, DateTime(2027, 6, day).ToString(), fmt::format("@{:02}", day));
  // Splitting at the outermost separator makes a mismatch point to one section by its index. The
  // number of sections and their order are checked as well, so an added or missing "￥" fails even
  // if the rest of the text is right.
  EXPECT_THAT(Split(text, "￥"), testing::ElementsAreArray(expected));
}

TEST(RecordString, SpellsEachPoolWithItsOwnSeparators) {
  ScriptedRandom random({0, 0, 1, 4, 7});
  // Index 12 is the section that is just "-1" in the string of the test above. RecordSections
  // gives the pools themselves in that place.
  const std::string section = RecordSections(NewPlayer(0, kTestNow, random))[12];
  const auto pools = Split(section, "$");
  // An assertion and not an expectation, because the lines below index up to pool 9.
  ASSERT_EQ(pools.size(), 10);
  EXPECT_THAT(std::string(pools[2]),
              testing::StartsWith("2_0_11*5%0_1*50000%0_6*30000%2_2_3*10-2_0_11*5%0_2*500"));
  EXPECT_EQ(pools[4], "0_0*388—1_3*30—0_2*500—3_1_3*500—0_3*2000—3_0_2*1—3_2_4*1—1_11*2");
  // The same signs change their meaning from pool to pool. Here "*" stands between the two items
  // before "^" and between the six pairs after it, and "%" joins the halves of a pair. In the
  // pools above, "*" stands between an item and its count.
  EXPECT_EQ(pools[9], "2_4_8*2_0_7^20%20*10%10*10%10*5%5*5%5");
}

TEST(RecordString, OneThatIsCutShortOrGarbledIsRefusedOrReadWithoutHarm) {
  const std::string whole = RecordString(NewPlayer());
  Random random(3);
  // A cut before the last "$" loses at least one whole part and has to be refused. Cuts behind it
  // are left out, since they would only shorten the last part. The step of 37 samples the lengths
  // to keep the loop short.
  for (std::size_t length = 0; length < whole.rfind('$'); length += 37)
    EXPECT_FALSE(ParseRecordString(whole.substr(0, length), random));
  for (int round = 0; round < 1500; ++round) {
    std::string garbled = whole;
    // One byte becomes a separator or a 9, which moves the borders between values while leaving
    // the rest plausible. The place is a byte and not a character, so it can also fall inside a
    // multi-byte one.
    garbled[random.Next(static_cast<int>(whole.size()))] = "$&,*_-^%9:"[random.Next(10)];
    if (const auto record = ParseRecordString(garbled, random)) {
      // Refusing the garbled string is fine. If it is accepted, the record read from it must be
      // writable and readable again, so that no half-valid value gets into a saved record.
      EXPECT_TRUE(ParseRecordString(RecordString(*record), random)) << garbled;
    }
  }
}

TEST(RecordMainValues, AreReadAndSetInTheirStoredForm) {
  using R = const MainDataSave&;
  // Some stored forms differ from the members they fill. VipReward1 fills VipReward2, since the
  // tags count from 0 and the members from 1. "1,2,3" is 3600 + 120 + 3 = 3723 seconds. In
  // PgdChallNum a floor that is not listed has 3 tries. StartTime/NO1 holds a flag and not a time.
  // Page6BuyNum lists the positions that are 0, so "1" gives 1, 0, 1. A lineup has five places,
  // with -1 for an empty one, and then the spirit.
  const std::vector<std::tuple<std::string_view, std::string_view, bool (*)(R)>> cases{
      {"MainCont0/MainIn/HeadPor", "1_4",
       [](R r) {
         return r.HeadPor == HeroId{1, 4};
       }},
      {"MainCont0/HaveRole/HaveRole1", "0,5",
       [](R r) {
         // HaveRole1 lists only heroes whose first number is 1, by their second number. {0, 0} was
         // there before and must stay.
         return r.OwnedHeroes() == std::vector<HeroId>{{0, 0}, {1, 0}, {1, 5}};
       }},
      {"MainCont0/HaveRole/SaveSkin", "0_5:2,1_0:1",
       [](R r) {
         return r.SaveSkin.at(1) == HeroLook{{1, 0}, 1};
       }},
      {"MainCont0/AllLineup/NO7", "0_0*-1*-1*-1*-1*2",
       [](R r) { return r.AllLineup[LineUp::Pagoda].spirit == 2; }},
      {"MainCont1/VipReward/VipReward1", "12", [](R r) { return r.VipReward2[12] && !r.VipReward1[12]; }},
      {"MainCont3/Mineral/MineralTime", "1,2,3", [](R r) { return r.MineralTime == Seconds(3723); }},
      {"MainCont4/Welfare/WelfareContent/NO0", "1*0*1*0_1*5*0*2*-1_-1",
       [](R r) { return r.WelfareContent.size() == 1; }},
      {"MainCont5/Pagoda/PgdChallNum", "0_1,51_0",
       [](R r) { return r.PgdChallNum[1] == 3 && r.PgdChallNum[51] == 0; }},
      {"MainCont6/GFund/GFPReceive/NO2", "14", [](R r) -> bool { return r.GFPReceive[2][14]; }},
      {"MainCont7/LimitedGift/StartTime/NO1", "1", [](R r) { return r.LGPageDone[1]; }},
      {"MainCont7/LimitedGift/Page6BuyNum", "1",
       [](R r) {
         return r.LGPage6BuyNum == std::array{1, 0, 1};
       }},
      {"MainCont7/EightDay/P5Receive", "6", [](R r) { return r.EDAP5Receive[6]; }},
  };
  for (const auto& [path, value, holds] : cases) {
    // Each case starts from a fresh record, so no value can pass because of an earlier one.
    MainDataSave record = NewPlayer();
    ASSERT_TRUE(SetMainValue(record, path, value)) << path;
    EXPECT_TRUE(holds(record)) << path;
    // The text must come back character for character, not merely with the same meaning.
    EXPECT_EQ(*GetMainValue(record, path), value);
  }
}

TEST(RecordMainValues, ABadPathOrValueChangesNothing) {
  MainDataSave record = NewPlayer();
  // In order: a file that does not exist, a path without a field, an empty group, an index past
  // NO6, a grade above 12, a list with one bad entry, and an empty value. The bad entry sits in
  // the middle of its list, so a setter that stored entries while parsing would be caught.
  for (const auto& [path, value] : {std::pair{"MainCont8/MainIn/MainGrade", "1"},
                                    {"MainCont0/MainIn", "1"},
                                    {"MainCont3//x", "1"},
                                    {"MainCont0/NowAchNum/NO7", "1"},
                                    {"MainCont0/MainIn/VipGrade", "13"},
                                    {"MainCont3/HangUp/HangUpOther", "9,9,x,9,9"},
                                    {"MainCont4/ShopType", ""}}) {
    EXPECT_FALSE(SetMainValue(record, path, value)) << path;
  }
  // All the attempts share one record, so a single comparison at the end shows a change left by
  // any of them.
  EXPECT_TRUE(record == NewPlayer());
}

/// The tags under an element; a run of numbered children is given as its length.
std::string Outline(const XmlElement& element) {
  // An element without children is given by its name alone, which also ends the recursion.
  if (element.children.empty()) return element.name;
  const XmlElement& last = element.children.back();
  // Only the last child is looked at: seven leaves ending in NO6 become "(7)". The children of
  // PropN2 are numbered too but have children of their own, so they are written out. The mailbox's
  // children are all called plain "NO" and are written out as well.
  const bool isList = last.children.empty() && last.name == fmt::format("NO{}", element.children.size() - 1);
  return fmt::format("{}({})", element.name,
                     isList ? std::to_string(element.children.size()) : Join(element.children, " ", Outline));
}

TEST(RecordFiles, ANewSlotHasItsSixteenFilesInTheirLayout) {
  // The sixteen tags of one hero, in the order in which the values at the end of this test are
  // listed.
  const std::string hero =
      "(Grade HaveEx Combat HaveSkin UseSkin RoleStar RoleTalent Awaken BasicsA BonusA PerPlus PerAttr EQNum "
      "Rune CompeteTalent EQSuit)";
  // Writes out numbered siblings whose tag is not "NO", which Outline does not shorten:
  // numbered("EQC", 12) runs from EQC0 to EQC11. `rest` is repeated after every number.
  const auto numbered = [](std::string_view tag, int count, std::string_view rest = "") {
    return Join(std::views::iota(0, count), " ", [&](int n) { return fmt::format("{}{}{}", tag, n, rest); });
  };
  const std::map<std::string, std::string> expected{
      {"MainCont0.xml",
       "Main MainFile1(MainIn(ServerNum OwnID OwnName ResetTime ResetTime2 LastTimeL MainGrade MainEX "
       "VipGrade VipEX MaxCombateValue2 Frame HeadPor RoleFetters HaveRNum AllStarRN DecInfor UpLoadN) "
       "HaveRole(HaveRole0 HaveRole1 HaveFrame SaveSkin) NowAchNum(7) NowAchStage(7) BadgeGrade(11) "
       "AllLineup(15) RC(MaxDAd MaxHAd RC2Times) BreeW(Grade NextCV))"},
      {"MainCont1.xml",
       "Main MainFile1(VipReward(VipReward0 VipReward1) CeleStial(Grade Skill CSSkillGN Secret(4)) "
       "MainTask(Level State MainTaskNum(5)) Union(IsHaveUnion IsWish WishRole Consecration "
       "UnBossChallengeNum StarGrade(7) TaskNum(5) TaskState(5) UnionBossState UnionBossBlood) "
       "NowBuyNum(NowBuy0 NowBuy1 MaxBuy0 MaxBuy1))"},
      {"MainCont2.xml",
       "Main MainFile1(ArtifactEn(Type Num) ArtifactRole(9) ArtifactGrade(9) ArtifactEnAttri(9) "
       "ArtifactEnLock(9) ArtifactGemstone(9))"},
      {"MainCont3.xml",
       "Main MainFile1(HangUp(StartT EndT HangUpNow HangUpFree HangUpPurch HangUpIsEQ HangUpOther) "
       "Adven(Checkpoint AdvenSpeed IsSkip AdEXAdd) PK(PKMaxRanking PKNowRanking PKNowBuyNum PKOldBuyNum "
       "PKpkNum PKWinNum PKAddReceive PKPlayer) WorldB(WBChallNum WBOwnInjury WorldBossAdd) Mineral(Chall "
       "MineralTime MineralSTime MineralETime))"},
      {"MainCont4.xml",
       "Main MainFile1(Shop(7) ShopType CallNum(12) DayTask(DTComNum DayTaskState DTTreasureState "
       "DayTaskNum(16)) Welfare(Grade Complete WelfareContent))"},
      {"MainCont5.xml",
       "Main MainFile1(TTS(TTSFreeNum TTSResetNum TTSChallCheck TTSSweepCheck TTSMaxSweep) Chase(ChaseNowNum "
       "ChaseUpperNum Integral ChaseRefresh AddRChase ChaseInfor ChaseR0) Pagoda(PgdCheck AllPgdChallNum "
       "PgdChallNum) Exper(Checkpoint(3) ChallNum(3)) Cave(CaveCheck1 CaveCheck2) Robbery(NowTime(6) "
       "SwitchT(6) Role(6)) Castle(Checkpoint Reward10 ChallNum UpperLimit NowMonster MaxMonster NowTreasure "
       "MaxTreasure CastleProp(35)) Awaken(Suppress0 Suppress1 Complete0 Complete1))"},
      {"MainCont6.xml",
       "Main MainFile1(GFund(GFPReceive(3) GFP2LandDays GFPClose GFPAd) PrivilegeCard(PCardBuy145(3) "
       "PCardEndTime23(2) PCardReceive23(2) PCardAd) LuckyDraw(StartTime EndTime LuckyDAR LuckyDRN "
       "LuckyDReward) Roulette(StartTime EndTime AllTime NowTime Receive0 Receive1 RouletAR) "
       "HalfMonthGift(StartTime EndTime GLandDays HMGDaysReceive HMGAdditional HMGAd HMGRN) "
       "TaskDis(StartTime EndTime TaskDisNum Receive Additional TaskDAd TaskDRN) SlotM(SlotMStart SlotMEnd) "
       "LotteryD(StartTime EndTime LotteryNum LotteryOwn LotteryRN) ExGift(BuyNum ExGiftMaxAd) "
       "FirstM(FirstMIsOpen FirstMoney))"},
      {"MainCont7.xml",
       "Main MainFile1(LimitedGift(StartTime(7) EndTime(8) Page0Receive Page1LandDays Page1Receive "
       "Page2BuyNum(6) Page3BuyNum(6) Page4Receive Page5Receive Page6BuyNum Page7BuyNum) "
       "SevenRanking(StartTime EndTime SROwnN SRDays SRReward) EightDay(EDAIsOpen StartTime EndTime "
       "P1LangDays P1Receive P2Num(4) P2Num2 P3Receive P4BuyNum(22) P5Complete(7) P5Receive P6BuyNum(10) "
       "P8Data(4) EDControlT))"},
      {"Prop0.xml",
       "Prop PropFile1(PropN0(10) PropN1(21) PropN2(NO0(26) NO1(6) NO2(4) NO3(24) NO4(11) NO5(3) NO6(5)) "
       "PropN3(NO0(6) NO1(4) NO2(5) NO3(1) NO4(5)))"},
      {"EQ0.xml", "EQ EQFile1(" + numbered("EQC", 12) + ")"},
      {"Rune0.xml", "Rune RuneFile1(" + numbered("RuneC", 12) + ")"},
      {"Role0.xml", "Role RoleFile1(" + numbered("RoleN", 26, hero) + ")"},
      {"Role1.xml", "Role RoleFile1(" + numbered("RoleN", 6, hero) + ")"},
      {"SendNum.xml", "SNum SendFile1(Num)"},
      {"AllProp.xml",
       "Prop PropFile1(LuckyDraw(1) SlotM(1) HMG(2) Roulette(2) TaskDis(2) EDays(1) SRProp(1))"},
      {"MailBox.xml",
       "Information MailBox(AllNum(3) MBC(MBName(NO NO NO) MBContent(NO NO NO) MBProp(NO NO NO) MBTime(NO NO "
       "NO)))"},
  };
  const TestSlot saved(NewPlayer());
  auto files = saved.Files();
  // The count is checked first because looking up a missing name with [] would add an empty entry
  // instead of failing.
  ASSERT_EQ(files.size(), expected.size());
  for (const auto& [name, outline] : expected) {
    const XmlElement root = *ParseXml(files[name], name);
    // The root's "name" attribute goes in front, so "Main MainFile1(...)" is an element MainFile1
    // with the name "Main".
    EXPECT_EQ(fmt::format("{} {}", root.Attribute("name").value_or(""), Outline(root)), outline);
    // The file must open with the root's tag itself, with no XML declaration or byte order mark
    // before it.
    EXPECT_TRUE(files[name].starts_with("<" + root.name)) << name;
  }

  // The values are stored enciphered, so they are deciphered with the slot's own cipher before
  // being compared.
  const auto plain = [&](const XmlElement& element) { return *saved.slot.cipher.AesDe(element.text); };
  EXPECT_EQ(plain(ParseXml(files["SendNum.xml"], "")->children[0]), "0");
  // The last of the six heroes in Role1.xml, its sixteen values joined by "*". The eighth, Awaken,
  // is empty, hence the two signs in a row.
  EXPECT_EQ(Join(ParseXml(files["Role1.xml"], "")->children[5].children, "*", plain),
            "0*0*1000*0*0*1*0**" + Zeros(14) + "*" + Zeros(14) +
                "*0,0,0,0*0,0,0,0*-1,-1,-1,-1,-1,-1*-1,-1,-1,-1,-1,-1*0,0,0,0*-1");
}

}  // namespace
}  // namespace veyloran
