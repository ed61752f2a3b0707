/*
 * Moves a clock past midnights and checks what the daily reset does to the save: allowances come
 * back, event windows open or roll on, cards lapse, mails arrive and panels are told.
 * SendAllResetInfor returns true when the clock has reached the stored reset time, and false again
 * until the next midnight. Tests on the fixture write to data, move the clock with EnterAt or
 * PlayUntil, and read data again. The other tests build their own players, because they need
 * another starting time or another clock.
 */
#include "hub/rules/daily_reset.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "support/test_player.h"

namespace veyloran {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

/// The slot is made on Wednesday 9 June 2027; the coming Monday is the 14th.
class DailyResetTest : public testing::Test {
 protected:
  // Days past 30 run on into July: June(31) is 1 July and June(61) is 31 July.
  static DateTime June(int day) { return DateTime(2027, 6, 1) + Days(day - 1); }

  /// Plays every day up to and including this one.
  void PlayUntil(DateTime day) {
    while (player.clock.Today() < day) EnterAt(player.clock.Today() + Days(1));
  }
  // Expects a reset to be due, so a test must pass a later day at each call; a second call on the
  // same day fails. The clock is set before the assertion, so the loop in PlayUntil ends even when
  // it fails.
  void EnterAt(DateTime now) {
    player.SetTime(now);
    ASSERT_TRUE(reset.SendAllResetInfor());
  }

  // The two members below refer to this one, so it has to be declared before them.
  TestPlayer player;
  MainDataSave& data = player.data;
  DailyReset reset{player};
};

TEST(DailyReset, RunsOnceAtEveryLocalMidnight) {
  // A month's end, a leap day, a year's end and both daylight-saving changes.
  for (const DateTime eve : {DateTime(2027, 6, 30), DateTime(2028, 2, 28), DateTime(2027, 12, 31),
                             DateTime(2027, 3, 27), DateTime(2027, 10, 30)}) {
    // Starting at noon leaves the first midnight still ahead.
    TestPlayer player(eve + Hours(12));
    DailyReset reset(player);
    for (const DateTime midnight : {eve + Days(1), eve + Days(2)}) {
      player.SetTime(midnight - Seconds(1));
      EXPECT_FALSE(reset.SendAllResetInfor());
      player.SetTime(midnight);
      EXPECT_TRUE(reset.SendAllResetInfor());
      player.SetTime(midnight + Hours(3));
      EXPECT_FALSE(reset.SendAllResetInfor());
      // The clock goes back an hour here, as it does when summer time ends; the reset must not run
      // a second time for that.
      player.SetTime(midnight + Hours(2));
      EXPECT_FALSE(reset.SendAllResetInfor());
      EXPECT_EQ(player.data.ResetTime2, midnight + Days(1));
      EXPECT_EQ(player.data.Mails.back().expiry, midnight + Days(3));
    }
    // Two midnights passed, and each raised the count by one, from 1 to 3.
    EXPECT_EQ(player.data.GFP2LandDays, 3);
    EXPECT_TRUE(player.IsSaved());
  }
}

/// Gives the machine another time zone while it lives.
class MachineZone {
 public:
  MachineZone() {
    // The text is copied because the pointer from getenv may no longer be valid once setenv has
    // run. Without the variable old_ stays empty, and the destructor then removes it instead of
    // setting it to an empty text.
    if (const char* zone = std::getenv("TZ")) old_ = zone;
  }
  ~MachineZone() {
    old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  void Set(const std::string& rule) {
    // The C library reads the variable again at tzset, so changing it alone would not be enough.
    setenv("TZ", rule.c_str(), 1);
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(DailyReset, FollowsTheMachinesClockIntoDaylightSavingAndBack) {
  const Clock machine;
  MachineZone zone;
  zone.Set("UTC0");
  // A zone in which it is half past eleven at night, and the same with summer time all the year round.
  const Seconds behind = machine.Now().TimeOfDay() + Minutes(30);
  // A POSIX zone gives the hours to add to local time to reach UTC, so a positive offset lies
  // behind it. At 14:10 UTC, behind is 14:40, the rule reads STD14:40 and the local time is 23:30
  // of the day before.
  const std::string winter = fmt::format("STD{}:{}", behind / Hours(1), behind % Hours(1) / Minutes(1));
  // Summer time starts 48 hours before the first day of the year and ends 72 hours after the start
  // of the last, so it is in force on any date. It is an hour ahead by default, which turns 23:30
  // into 0:30 of the next day.
  const std::string summer = winter + "DST,0/-48,J365/72";

  zone.Set(winter);
  const DateTime eve = machine.Today();
  TestPlayer slot(machine.Now());
  // Uses the record of the test slot, but the machine's clock in place of the slot's own, so that
  // the change of zone is felt.
  Player player(slot.data, slot.XMLFun, slot.RandN, machine);
  DailyReset reset(player);
  EXPECT_FALSE(reset.SendAllResetInfor());
  zone.Set(summer);
  EXPECT_TRUE(reset.SendAllResetInfor());
  // After the jump it is the day after eve, so the next reset is due a day later still.
  EXPECT_EQ(player.data.ResetTime, eve + Days(2));
  // Winter brings back 23:30 of the eve, and summer crosses the same midnight again; the stored
  // reset time lies beyond both.
  for (const std::string& rule : {winter, summer}) {
    zone.Set(rule);
    EXPECT_FALSE(reset.SendAllResetInfor()) << "the same midnight again";
  }
}

TEST_F(DailyResetTest, ManyMissedDaysCountAsOneAndMoveWindowsOneStep) {
  player.SetTime(June(60) + Hours(9));
  DailyReset atNextStart(player);
  // Saves with the new DailyReset already made but not yet run. Had making it moved the reset time
  // on, the reloaded record would show a later day than the 10th.
  player.SaveAll();
  EXPECT_EQ(player.Reloaded().ResetTime, June(10)) << "a crash now must not skip the reset";

  EXPECT_TRUE(atNextStart.SendAllResetInfor());
  EXPECT_FALSE(atNextStart.SendAllResetInfor());
  EXPECT_EQ(data.ResetTime, June(61));
  EXPECT_EQ(data.LGPage1LandDays, 2);
  EXPECT_EQ(data.Mails.size(), 4U);
  // The roulette and the eight-day windows move by one step and so still lie in the past on day
  // 60. The lottery's is set to the present day instead.
  EXPECT_EQ(data.Window(TimedEvent::Roulette), (EventWindow{June(16), June(24)}));
  EXPECT_EQ(data.Window(TimedEvent::EightDay), (EventWindow{June(24), June(32)}));
  EXPECT_EQ(data.Window(TimedEvent::Lottery), (EventWindow{June(60), June(61)}));
  EXPECT_TRUE(player.IsSaved());
}

TEST_F(DailyResetTest, EveryAllowanceComesBackAndProgressStays) {
  data.VipGrade = 6;
  data.PCardBuy145[0] = 1;
  // Both helpers fold over their arguments, so one call gives the same value to fields of
  // different types.
  const auto set = [](int value, auto&... fields) { ((fields = value), ...); };
  const auto fill = [](auto&... arrays) { (arrays.fill(1), ...); };
  set(77, data.UpLoadN, data.MaxDAd, data.IsWish, data.UnBossChallengeNum, data.UnionBossBlood,
      data.HangUpPurch, data.PKNowBuyNum, data.PKOldBuyNum, data.PKpkNum, data.PKWinNum, data.WBOwnInjury,
      data.WBChallNum, data.MineralChall, data.DTComNum, data.TTSFreeNum, data.TTSChallCheck,
      data.ChaseNowNum, data.AllChaseintegral, data.ChaseRefresh, data.AllPgdChallNum, data.CastleChallNum,
      data.LotteryNum, data.ExperChallNum[2], data.ShopNum[2][0], data.TTSSweepCheck, data.PKNowRanking);
  fill(data.Consecration, data.UnionTask, data.UnionTaskState, data.PKAddReceive, data.WorldBossAdd,
       data.DayTaskNum, data.DayTaskState, data.DTTreasureState, data.AddRChase, data.PgdChallNum,
       data.NowBuyNum);
  data.WishRole = HeroId{0, 3};
  data.MineralTime = {};
  // These are set so that clearing them can be seen; MineralTime starts at zero because it has to
  // be filled up again to two hours.
  data.MineralSTime = data.MineralOwnTime = kTestMorning;
  // This is a copy, needed to tell that the reset stocked the shop with other goods.
  const auto soulGoods = data.ShopType[3];
  EnterAt(June(10));

  // None of the expected values is the 77 put in before, so a field that the reset passes over
  // stands out.
  EXPECT_THAT((std::array{data.UpLoadN, data.MaxDAd, data.UnBossChallengeNum, data.HangUpNow, data.HangUpFree,
                          data.PKNowBuyNum, data.PKpkNum, data.WBChallNum, data.MineralChall, data.TTSFreeNum,
                          data.TTSResetNum, data.ChaseUpperNum, data.AllPgdChallNum, data.CastleChallNum,
                          data.CastleUpperLimit, data.LotteryNum, data.ExperChallNum[2], data.ShopNum[2][0]}),
              ElementsAre(3, 3, 5, 11, 5, 20, 10, 5, 10, 1, 2, 70, 10, 150, 40, 1, 1, 15));
  EXPECT_THAT((std::array{data.IsWish, data.HangUpPurch, data.PKOldBuyNum, data.PKWinNum, data.DTComNum,
                          data.TTSChallCheck, data.ChaseNowNum, data.AllChaseintegral, data.ChaseRefresh}),
              Each(0));
  const auto cleared = [](const auto&... arrays) { return std::array{(std::ranges::max(arrays) == 0)...}; };
  EXPECT_THAT(
      cleared(data.Consecration, data.UnionTask, data.UnionTaskState, data.PKAddReceive, data.WorldBossAdd,
              data.DayTaskNum, data.DayTaskState, data.DTTreasureState, data.AddRChase, data.NowBuyNum),
      Each(true));
  EXPECT_EQ(data.UnionBossBlood + data.WBOwnInjury, 0);
  EXPECT_THAT(data.PgdChallNum, Each(3));
  EXPECT_EQ(data.MineralTime, Hours(2));
  EXPECT_FALSE(data.WishRole || data.MineralSTime || data.MineralOwnTime);
  EXPECT_NE(data.ShopType[3], soulGoods);
  // These two carry over from day to day and must keep their 77.
  EXPECT_THAT((std::array{data.TTSSweepCheck, data.PKNowRanking}), Each(77));
  EXPECT_TRUE(player.IsSaved());
}

TEST_F(DailyResetTest, FutureWindowsWaitAndOpenOnTheirDay) {
  const SavedRecord first = data;
  // Progress noted before the window opens must survive the opening; clearing belongs to the end
  // of a window.
  data.TaskDisNum = 4;
  PlayUntil(June(14));
  for (const TimedEvent event : {TimedEvent::LuckyDraw, TimedEvent::HalfMonthGift, TimedEvent::TaskDispatch})
    EXPECT_EQ(data.Window(event).start, June(14));
  EXPECT_EQ(data.TaskDisNum, 4);
  EXPECT_EQ(data.LuckyDAllProp, first.LuckyDAllProp);
  EXPECT_EQ(data.HMGLandDays, 1);
  // The 9th to the 14th make six days. The half-month gift above opened on the 14th and so counts
  // just one.
  EXPECT_EQ(data.RouletteAllTime, 6);
  EXPECT_EQ(data.RouletteNowTime, 6);
}

TEST_F(DailyResetTest, AWindowRollsAtItsEndWithClearedProgressAndANewPool) {
  // data is a reference to the live record, so the old pools have to be copied to be compared
  // later.
  const SavedRecord first = data;
  data.LuckyDAR = data.TaskDisNum = data.HMGAd = data.RouletAR = 2;
  data.RouletteReceive0[1] = data.TaskDisReceive[0] = data.HMGDaysReceive[0] = true;

  // The events end on different days, so the calendar is played forward and each is checked on or
  // after its own end.
  PlayUntil(June(16));
  EXPECT_EQ(data.Window(TimedEvent::SlotMachine), (EventWindow{June(16), June(23)}));
  PlayUntil(June(17));
  EXPECT_EQ(data.RouletteAllTime + data.RouletteNowTime + data.RouletAR + data.RouletteReceive0[1], 0);
  PlayUntil(June(21));
  EXPECT_EQ(data.Window(TimedEvent::LuckyDraw), (EventWindow{June(21), June(28)}));
  EXPECT_EQ(data.LuckyDAR + data.TaskDisNum + data.TaskDisReceive[0], 0);
  EXPECT_NE(data.LuckyDAllProp, first.LuckyDAllProp);
  EXPECT_NE(data.TaskDProp0, first.TaskDProp0);
  PlayUntil(June(29));
  EXPECT_EQ(data.Window(TimedEvent::HalfMonthGift), (EventWindow{June(21), June(36)}));
  EXPECT_EQ(data.HMGLandDays + data.HMGAd + data.HMGDaysReceive[0], 0);
  EXPECT_NE(data.HMGProp0, first.HMGProp0);
  EXPECT_TRUE(player.IsSaved());
}

TEST_F(DailyResetTest, TheEightDayEventPausesAndComesBack) {
  const auto rewards = data.EDAP1Prop;
  player.Give("2_6_4*3%0_0*-600");
  PlayUntil(June(16));
  // The 9th to the 16th are eight days, counting both ends.
  EXPECT_EQ(data.EDAP1LangDays, 8);
  EXPECT_THAT(data.EDAP5Complete, Each(0));
  EXPECT_EQ(data.EDAP2Num[2], 1);

  PlayUntil(June(23));
  // On the 23rd the event is still flagged as open although its progress and tokens are already
  // gone; the flag falls a day later.
  EXPECT_EQ(data.EDAIsOpen, 1);
  EXPECT_THAT(data.EDAP2Num, ElementsAre(0, 160, 0, 0));
  EXPECT_EQ(player.ReadPropNum(props::EventToken(4)), 0);
  PlayUntil(June(24));
  EXPECT_EQ(data.EDAIsOpen, 0);
  EXPECT_EQ(data.EDAP1LangDays, 1);
  EXPECT_EQ(data.EDAP1Prop, rewards);

  // Set by hand to a day already past, so that the event returns within two days and the pause
  // need not be played through.
  data.EDControlT = June(18);
  PlayUntil(June(26));
  EXPECT_EQ(data.Window(TimedEvent::EightDay), (EventWindow{June(25), June(33)}));
}

TEST_F(DailyResetTest, TheRankingsDayFollowsTheCalendar) {
  data.SROwnN[0] = 900;
  const struct {
    int day, rankingDay, score;
  } entries[] = {{12, 3, 900}, {13, 4, 900}, {26, 2, 0}, {31, -1, 0}, {39, 0, 0}};
  for (const auto& [day, rankingDay, score] : entries) {
    // Set again for each entry, because each reset has to clear it anew.
    data.SRReward[4] = true;
    EnterAt(June(day) + Hours(8));
    EXPECT_EQ(data.SRDays, rankingDay) << day;
    // The day is also read from the saved record, so a value changed in memory alone would not
    // pass.
    EXPECT_EQ(player.Reloaded().SRDays, rankingDay) << day;
    EXPECT_EQ(data.SROwnN[0], score) << day;
    EXPECT_FALSE(data.SRReward[4]) << day;
  }
}

TEST_F(DailyResetTest, PrivilegeCardsLapseAtTheirEnd) {
  // The two cards end a day apart, so the effects of each can be told from those of the other.
  data.PCardEndTime23 = {June(11), June(12)};
  data.PCardReceive23 = data.PCardAd2 = {1, 1};
  data.AdvenSpeed = 4;
  // The nines show what a lapse touches. The first card's end rewrites entries 0, 1, 3 and 4 here
  // and leaves 2 alone; the second card's end clears the last two of AdventureEXAdd.
  data.HangUpOther = {9, 9, 9, 9, 9};
  data.AdventureEXAdd = {9, 9, 9};
  PlayUntil(June(11));
  EXPECT_THAT(data.PCardEndTime23, ElementsAre(std::nullopt, June(12)));
  EXPECT_THAT(data.PCardReceive23, Each(0));
  EXPECT_THAT(data.PCardAd2, ElementsAre(0, 1));
  EXPECT_THAT(data.HangUpOther, ElementsAre(3, 2, 9, 0, 0));
  // IsSkip and TTSMaxSweep stay at 1 while the second card runs, and drop to 0 when it ends too.
  EXPECT_THAT((std::array{data.AdvenSpeed, data.IsSkip, data.TTSMaxSweep}), ElementsAre(2, 1, 1));
  PlayUntil(June(12));
  EXPECT_THAT(data.AdventureEXAdd, ElementsAre(9, 0, 0));
  EXPECT_EQ(data.IsSkip + data.TTSMaxSweep, 0);
}

TEST_F(DailyResetTest, TheLotteryAndTheGuildBossPayByMail) {
  // Empties the mailbox first, so that what it returns was sent by this one reset. Days have to be
  // passed in rising order.
  const auto newMails = [&](int day) {
    data.Mails.clear();
    EnterAt(June(day));
    std::vector<std::string> attachments;
    for (const Mail& mail : data.Mails) attachments.push_back(mail.attachments.ToString());
    return attachments;
  };
  data.LotteryRN = -1;
  data.UnionBossState = 5;
  // One short of 60,000,000, so the reset sends the daily mail alone.
  data.UnionBossBlood = 59'999'999;
  EXPECT_THAT(newMails(10), ElementsAre("1_4*1%1_5*1"));

  // Copies whatever number is drawn at present, so the ticket wins without the test knowing the
  // number.
  data.LotteryOwn = data.LotteryRN;
  data.UnionBossBlood = 60'000'000;
  EXPECT_THAT(newMails(11), ElementsAre("1_4*1%1_5*1", "0_0*300", "2_4_0*15%0_4*11000%0_1*500000%0_0*300"));
  EXPECT_EQ(data.UnionBossState, 0);

  // The boss has taken enough damage again, but a player without a guild gets no mail for it.
  data.IsHaveUnion = -1;
  data.UnionBossBlood = 60'000'000;
  EXPECT_EQ(newMails(12).size(), 1U);
}

TEST_F(DailyResetTest, LimitedGiftPagesRenewDailyOrWeeklyAndFinish) {
  // The first 12 rewards are enough to finish this page.
  std::fill_n(data.LGPage0Receive.begin(), 12, true);
  data.LGPage2BuyNum = data.LGPage3BuyNum = {};
  data.LGPage4Receive[0] = data.LGPage5Receive[0] = true;
  EnterAt(June(15));
  EXPECT_THAT(data.LGPageDone, ElementsAre(true, false));
  // Tuesday the 15th brings back the daily page 2, while the weekly page 3 stays sold out until
  // its week ends on the 16th. Pages 4 and 5 follow the same two rhythms.
  EXPECT_THAT(data.LGPage2BuyNum, ElementsAre(1, 2, 2, 2, 2, 2));
  EXPECT_THAT(data.LGPage3BuyNum, Each(0));
  EXPECT_FALSE(data.LGPage4Receive[0]);

  data.LGPage1Receive.fill(true);
  EnterAt(June(16));
  EXPECT_TRUE(data.LGPageDone[1]);
  // The first reset raised the count to 2. The page was finished before the second, which
  // therefore leaves the count alone.
  EXPECT_EQ(data.LGPage1LandDays, 2);
  EXPECT_THAT(data.LGPage3BuyNum, ElementsAre(1, 3, 3, 3, 1, 1));
  EXPECT_FALSE(data.LGPage5Receive[0]);
  EXPECT_THAT(std::span(data.LGEndTime).subspan(2, 4), ElementsAre(June(17), June(23), June(17), June(23)));
}

TEST_F(DailyResetTest, PanelsHearOnlyOfWhatChanged) {
  using enum DailyFeature;
  std::vector<DailyFeature> redrawn, rolled;
  player.featureReset.Connect([&](DailyFeature feature) {
    redrawn.push_back(feature);
    // A handler may ask for the reset again while it is being told of one. That must be refused,
    // so the day has to be marked as done before panels are told, or the calls would repeat
    // without end.
    EXPECT_FALSE(reset.SendAllResetInfor());
  });
  player.eventRolled.Connect([&](DailyFeature feature) { rolled.push_back(feature); });
  // A closed growth fund has nothing to redraw, which is why it must be missing from the list
  // below.
  data.GFPClose = 1;
  EnterAt(June(17));
  EXPECT_THAT(rolled, ElementsAre(Roulette, EightDay, SevenRanking));
  EXPECT_EQ(redrawn.size(), 21U);
  EXPECT_THAT(redrawn, Not(Contains(testing::AnyOf(GrowthFund, TaskDispatch, LuckyDraw))));
}

}  // namespace
}  // namespace veyloran
