/*
 * Checks which red dots light on the home screen for a given player record. A table pairs a dot
 * with a record built around one deciding value, and a loop tries that record just below the value
 * and at it. Results are mostly compared as a whole HomeDots, so a dot that lights by mistake
 * fails the test as surely as one that stays dark. Wear, Hold and Open change the record directly
 * in memory, and nothing is saved. The other tests take a new player, one with nothing left to
 * upgrade, and the dots that follow the clock.
 */
#include <gtest/gtest.h>

#include "hub/rules/event_dots.h"
#include "hub/rules/home_dots.h"
#include "hub/rules/mode_dots.h"
#include "support/settled_player.h"
#include "support/test_player.h"

namespace veyloran {
namespace {

constexpr HeroId kStarter{0, 0};

TEST(RedDots, ANewPlayersHome) {
  const TestPlayer player;
  // Fields left out here are false, so the comparison also demands that the artifact, spirit,
  // summon, world boss and portrait dots are dark.
  EXPECT_EQ(RedDotCondition(player, false), (HomeDots{.heroes = true,
                                                      .mines = true,
                                                      .guild = true,
                                                      .more = true,
                                                      .mail = true,
                                                      .vip = true,
                                                      .adventure = true,
                                                      .secretRealm = true,
                                                      .activities = true}));
}

/// A home dot that is dark with a value just short of `need` and lit with `need`.
struct Threshold {
  const char* name;
  // A pointer to member lets one loop switch on exactly the dot that a row names, through
  // expected.*dot.
  bool HomeDots::*dot;
  // The smallest value that lights the dot. It can be 0, as in the rows about time: in the idle
  // row, -1 puts the end one second after kTestMorning, still ahead and dark, while 0 puts it at
  // that moment, reached and lit.
  int need;
  // A plain function pointer, so the lambdas in the table can capture nothing and must work from
  // the record and the value alone.
  void (*set)(MainDataSave& d, int value);
};

// Stores the piece and links it both ways: its wearer names slot 0 of the starter, and the hero's
// slot names page 0. The caller must leave room on page 0, because that page is written down
// before Add picks the place, and the position Add returns is dereferenced at once. The reference
// points into the store, so a row can go on to change the worn piece.
Equipment& Wear(MainDataSave& d, Equipment piece) {
  piece.wearer = Wearer{0, kStarter};
  d.Hero(kStarter).RoleEquipment[0] = 0;
  return d.EquipmentTypeNum[*d.EquipmentTypeNum.Add(piece)];
}

// Sets the counts outright and does not add to them, so a row knows the exact amount whatever the
// record held before.
void Hold(MainDataSave& d, std::string_view props) {
  for (const Prop& prop : PropList::Of(props)) d.AllPropN[prop.id] = prop.count;
}

// The window begins at kTestMorning and lasts a day, so a clock standing at that moment finds the
// event just opened.
void Open(MainDataSave& d, TimedEvent event) { d.SetWindow(event, {kTestMorning, kTestMorning + Days(1)}); }

// clang-format off
#define SET(...) [](MainDataSave& d, int n) { __VA_ARGS__; }
// A row supplies its other conditions in full, so that n alone decides: the strengthen row holds
// 597 of 0_1 and stays dark with 146 stones, then lights with 147. Where a smaller number is the
// better one, the row turns n round: "chapters left" sets level 13 - n, so 0 means past the last
// chapter and 1 means one to go. SET takes variable arguments because the commas in a body such as
// {9, 9, 9, 8} would otherwise split it into several.
const Threshold kThresholds[] = {
    {"hero level", &HomeDots::heroes, 1000, SET(d.MainGrade = 6; d.Hero(kStarter).Grade = 5; Hold(d, "2_2_0*1"); d.Hero(kStarter).NowExperience = n)},
    {"level cap", &HomeDots::heroes, 1, SET(d.MainGrade = n; Hold(d, "2_2_3*1"))},
    {"star", &HomeDots::heroes, 100000, SET(Hold(d, "2_0_0*30"); d.AllPropN[props::kGold] = n)},
    {"two talent slots", &HomeDots::heroes, 50000, SET(Hold(d, "2_3_1*100%2_3_4*100%2_3_2*99"); d.AllPropN[props::kGold] = n)},
    {"talent step", &HomeDots::heroes, 100000, SET(d.Hero(kStarter).CompleteTalent.fill(true); d.AllPropN[props::kGold] = n)},
    {"talent tier", &HomeDots::heroes, 36, SET(d.Hero(kStarter).Talent = 4; Hold(d, "2_3_7*300%0_1*25000"); d.Hero(kStarter).Grade = n)},
    {"strengthen", &HomeDots::heroes, 147, SET(d.MainGrade = 3; Wear(d, {.strengthen = 2}); Hold(d, "0_1*597"); d.AllPropN[props::kStrengthenStone] = n)},
    {"refine", &HomeDots::heroes, 4, SET(Wear(d, {.refine = 1}); Hold(d, "1_1*58"); d.MainGrade = n)},
    {"piece star", &HomeDots::heroes, 30, SET(Wear(d, {.id = {4}, .star = 9}); d.AllPropN[PropId(2, 5, 2)] = n)},
    {"spare piece", &HomeDots::heroes, 1, SET(Wear(d, {}); d.EquipmentTypeNum.pages[11].resize(n))},
    {"spare rune", &HomeDots::heroes, 1, SET(d.AllRune.pages[11].resize(n))},
    {"bond", &HomeDots::heroes, 30, SET(d.Hero(kStarter).RoleStar = n)},
    {"idle artifact", &HomeDots::heroes, 1, SET(d.HaveRole[HeroId{1, 5}] = n)},
    {"won trial", &HomeDots::secretRealm, 1, SET(d.AwakenComplete[HeroId{1, 5}] = n)},
    {"chest key", &HomeDots::adventure, 1, SET(d.AllPropN[props::kChestKey] = n)},
    {"weekly tiers", &HomeDots::activities, 20, SET(d.LGPage4Receive.fill(true); d.AllPropN[props::kAdCoin] = n)},
    {"event tiers", &HomeDots::activities, 50, SET(d.LGPage4Receive = d.LGPage5Receive = Filled<7>(true); d.AllPropN[props::kAdCoin] = n)},
    {"task bonus", &HomeDots::activities, 6, SET(std::fill_n(d.EDAP5Receive.begin(), n, true))},
    {"summon", &HomeDots::summon, 1, SET(d.AllPropN[props::kLegendSummonCard] = n)},
    {"mines", &HomeDots::mines, 1, SET(d.MineralChall = 1; d.MineralTime = Seconds(n))},
    {"guild star", &HomeDots::guild, 5000, SET(Hold(d, "0_1*100000"); d.AllPropN[props::kUnionCoin] = n)},
    {"guild task", &HomeDots::guild, 1, SET(d.UnionTask[0] = d.UnionTaskState[0] = 1; d.UnionTask[4] = n)},
    {"artifact", &HomeDots::artifacts, 3000, SET(d.ArtifactGrade.fill(30); d.ArtifactGrade[8] = 29; d.AllPropN[props::kArtifactStone] = n)},
    {"gem", &HomeDots::artifacts, 50, SET(Hold(d, "0_1*100000"); d.AllPropN[props::kGemShard] = n)},
    {"spirit grade", &HomeDots::spirit, 9080, SET(d.CeleStialGrade = 449; d.AllPropN[props::kSpiritOrb] = n)},
    {"spirit skill", &HomeDots::spirit, 40, SET(d.CeleStialSkill = 14; d.AllPropN[props::kEnergyStar] = n)},
    {"secret art", &HomeDots::spirit, 130, SET(d.CeleStialSecret = {9, 9, 9, 8}; d.AllPropN[props::kSecretShard] = n)},
    {"boss damage", &HomeDots::worldBoss, 100001, SET(d.WBOwnInjury = n)},
    {"five damage tiers", &HomeDots::worldBoss, 1, SET(d.WBOwnInjury = 1e9; d.WorldBossAdd = {true, true, true, true, n == 0})},
    {"chapter task", &HomeDots::more, 10, SET(d.MainTaskLevel = 2; d.MainTaskNum[3] = n)},
    {"chapters left", &HomeDots::more, 1, SET(d.MainTaskLevel = 13 - n; d.MainTaskNum.fill(240))},
    {"daily task", &HomeDots::more, 100, SET(d.DayTaskNum[1] = n)},
    {"daily chest", &HomeDots::more, 10, SET(d.DTTreasureState[0] = true; d.DTComNum = n)},
    {"fortune task", &HomeDots::more, 0, SET(d.WelfareContent = {{.state = FortuneTask::State::Running, .end = kTestMorning - Seconds(n)}})},
    {"sword heart", &HomeDots::more, 154, SET(d.BreeWGrade = 1; d.MaxCombateValue2 += n)},
    {"achievement", &HomeDots::portrait, 20, SET(d.NowAchStage = {7, 0, 0, 0, 0, 0, 6}; d.NowAchNum = {300, 0, 0, 0, 0, 0, n})},
    {"badge", &HomeDots::portrait, 30, SET(d.BadgeGrade[0] = 30; Hold(d, "2_4_0*99"); d.AllPropN[props::BadgeItem(10)] = n)},
    {"vip pack", &HomeDots::vip, 1, SET(d.VipReward1[1] = true; d.VipGrade = n)},
    {"idle", &HomeDots::adventure, 0, SET(d.HangUpFree = 1; d.HangUpEnd = kTestMorning - Seconds(n))},
    {"next stage", &HomeDots::adventure, 5, SET(d.AdvenCheckpoint = 10; d.MainGrade = n)},
    {"awakening", &HomeDots::secretRealm, 201, SET(d.AllPropN[props::kHpOrb] = n)},
    {"robbery", &HomeDots::secretRealm, 35, SET(d.LGPage0Receive.fill(true); d.MainGrade = n)},
    {"cavern", &HomeDots::secretRealm, 20, SET(d.LGPage0Receive.fill(true); d.CaveCheck1 = 1; d.MainGrade = n)},
    {"fugitive", &HomeDots::secretRealm, 1, SET(d.ChaseInfor.resize(1); d.ChaseNowNum = 40 - n)},
    {"chase milestone", &HomeDots::secretRealm, 1000, SET(d.AddRChase[0] = true; d.AllChaseintegral = n)},
    {"arena wins", &HomeDots::secretRealm, 4, SET(d.PKAddReceive[0] = true; d.PKWinNum = n)},
    {"mountain", &HomeDots::secretRealm, 1, SET(d.TTSFreeNum = n)},
    {"growth fund", &HomeDots::activities, 21, SET(d.GFPReceive[0].assign(10, true); d.GFP2LandDays = n)},
    {"first gift", &HomeDots::activities, 15, SET(d.MaxHAd = n)},
    {"level gift", &HomeDots::activities, 10, SET(d.MainGrade = n)},
    {"ad coins", &HomeDots::activities, 6, SET(d.AllPropN[props::kAdCoin] = n)},
    {"card", &HomeDots::activities, 1, SET(d.PCardEndTime23 = {std::nullopt, kTestMorning + Seconds(n)})},
    {"roulette", &HomeDots::activities, 2, SET(d.RouletteAllTime = n)},
    {"envelope", &HomeDots::activities, 1, SET(Open(d, TimedEvent::HalfMonthGift); d.HMGLandDays = n)},
    {"last chest", &HomeDots::activities, 15, SET(Open(d, TimedEvent::HalfMonthGift); d.HMGDaysReceive.fill(true); d.HMGAdditional = {true, true, true, true}; d.HMGLandDays = n)},
    {"dispatch opens", &HomeDots::activities, 0, SET(d.TaskDisNum = 4; d.TaskDisStartTime = kTestMorning - Seconds(n))},
    {"dispatch chest", &HomeDots::activities, 1, SET(Open(d, TimedEvent::TaskDispatch); d.TaskDisReceive = {true, n == 1})},
    {"slot machine", &HomeDots::activities, 100, SET(d.LotteryNum = 0; d.AllPropN[props::kCrystal] = n)},
    {"lottery", &HomeDots::activities, 100, SET(d.SlotMEnd = kTestMorning; d.AllPropN[props::kCrystal] = n)},
    {"ranking", &HomeDots::activities, 500, SET(d.SRDays = 2; d.SROwnN = {12000, 0, n})},
    {"event shop", &HomeDots::activities, 1, SET(d.EDAP4BuyNum[21] = 4; d.EDAP4BuyNum[20] = n)},
    {"event task", &HomeDots::activities, 150, SET(d.EDAP5Complete[2] = n)},
    {"last exchange", &HomeDots::activities, 2, SET(d.EDAP6BuyNum = {}; d.EDAP6BuyNum[9] = 1; Hold(d, "2_6_0*2%2_6_1*2"); d.AllPropN[props::EventToken(2)] = n)},
    {"event boss", &HomeDots::activities, 1, SET(Hold(d, "2_6_3*1"); d.EDAP8Data = {0, 0, n, 5})},
};
// clang-format on

TEST(RedDots, EachLightsAtItsThresholdAndAlone) {
  TestPlayer player;
  // The settled record must light nothing by itself, or the rows would fail at need - 1.
  SettleEverything(player.data);
  const MainDataSave settled = player.data;
  for (const auto& [name, dot, need, set] : kThresholds) {
    for (const int value : {need - 1, need}) {
      // What a row sets stays in the record, so the settled copy is put back before each value.
      // Otherwise the dots of earlier rows would still be lit in later ones.
      player.data = settled;
      set(player.data, value);
      // Starts with every dot dark. At need - 1 it stays so, and at need just the row's own dot is
      // switched on.
      HomeDots expected;
      expected.*dot = value == need;
      EXPECT_EQ(RedDotCondition(player, false), expected) << name << " at " << value;
    }
  }
  player.data = settled;
  // With the record settled, the second argument alone is enough to light the activities dot.
  EXPECT_TRUE(RedDotCondition(player, true).activities);
}

TEST(RedDots, NothingLightsBeyondTheTop) {
  TestPlayer player;
  MainDataSave& data = player.data;
  SettleEverything(data);
  // Materials are plentiful, so a dot that is dark in this test is dark for want of a further
  // step, not for want of means.
  Hold(data,
       "0_1*99999999%0_4*99999%1_0*99999%1_1*99999%1_6*99999%1_7*99999%1_8*99999%1_9*99999%1_10*99999%"
       "2_0_0*99999%2_2_3*999%2_3_19*99999%2_5_2*999");
  CharacterData& hero = data.Hero(kStarter);
  // From here on the grades are put at their ends, where the table above stops one short: spirit
  // grade 450 against 449, spirit skill 15 against 14, secret arts of 9 throughout against a last
  // one of 8. A check that priced one more step would be asking for a step that does not exist.
  data.MainGrade = hero.Grade = 200;
  hero.RoleStar = 15;
  hero.Talent = 18;
  Wear(data, {.id = {4}, .star = 10, .strengthen = 200, .refine = 100});
  data.StarGrade.fill(30);
  data.ArtifactGrade.fill(30);
  data.ArtifactGemstone.fill(Filled<6>(10));
  data.CeleStialGrade = 450;
  data.CeleStialSkill = 15;
  data.CeleStialSecret.fill(9);
  data.RoleFetters = 11;
  std::fill_n(data.LGPage0Receive.begin(), 12, true);
  // The robbery row lights this same dot from level 35, and the player here has level 200, so
  // secretRealm is the one dot expected.
  EXPECT_EQ(RedDotCondition(player, false), (HomeDots{.secretRealm = true})) << "only the idle passes";
  EXPECT_FALSE(RDA0_9(player, 480));
}

TEST(RedDots, TheWorldBossAndTheWagerKeepTheirHours) {
  TestPlayer player;
  // The window runs from Monday 7 June to Monday 14 June, which makes 10 and 13 June its Thursday
  // and Sunday.
  player.data.SetWindow(TimedEvent::WeeklyDuel, {DateTime(2027, 6, 7), DateTime(2027, 6, 14)});
  player.data.WPKOwnGuess[1] = 0;
  // On Thursday the wager is open until 18:59:59 and shut at 19:00; it is open again on Sunday.
  // The boss is there on Thursday at 20:00 and gone at 21:00. Thursday 17 June shows that the
  // right weekday is not enough once the window has passed.
  const struct {
    DateTime now;
    bool boss, wager;
  } cases[] = {{{2027, 6, 9, 12}, false, false},  {{2027, 6, 10, 18, 59, 59}, false, true},
               {{2027, 6, 10, 19}, false, false}, {{2027, 6, 10, 20}, true, false},
               {{2027, 6, 10, 21}, false, false}, {{2027, 6, 11, 12}, false, false},
               {{2027, 6, 13, 12}, false, true},  {{2027, 6, 17, 12}, false, false}};
  for (const auto& [now, boss, wager] : cases) {
    // Both checks depend on the player's clock, so it has to be moved before they are asked.
    player.SetTime(now);
    EXPECT_EQ(RDB3_0(player), boss) << now.ToString();
    EXPECT_EQ(RDB4_0(player), wager) << now.ToString();
  }
}

}  // namespace
}  // namespace veyloran
