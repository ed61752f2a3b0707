/*
 * Checks how experience turns into levels, how task counters grow towards their targets, and how a
 * player's public summary follows the record. The level rules are first tried as plain functions
 * on a LevelProgress, then through the player, where a rise also sends a signal, grants privileges
 * and saves. The counter tests call the task methods and compare the record in memory with the one
 * on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/rules/player_summaries.h"
#include "support/test_player.h"

namespace veyloran {
namespace {

using testing::ElementsAre;

TEST(Levels, ExperienceClimbsTheCurveAndStopsAtTheTop) {
  // Level 0 costs 1000, so 2999 leaves 1999 on level 1, one short of the next rise. From level
  // 199, 5000000 pays 1950000 and keeps 3050000 at the top. Once level 200 is reached, later gains
  // are dropped, and a surplus too large for 32 bits is cut to 2147483647.
  const struct {
    LevelProgress from;
    std::int64_t gain;
    LevelProgress to;
  } cases[] = {{{0, 0}, 2999, {1, 1999}},
               {{49, 49000}, 1000 + 56000, {51, 0}},
               {{99, 0}, 350000 + 362000, {101, 0}},
               {{149, 1}, 950000 + 970000, {151, 1}},
               {{199, 0}, 5000000, {200, 3050000}},
               {{200, 7}, 5000000, {200, 7}},
               {{199, 1000}, 9000000000, {200, 2147483647}}};
  for (const auto& [from, gain, to] : cases) EXPECT_EQ(AfterExperience(from, gain), to) << from.level;
  EXPECT_EQ(AfterVipExperience({0, 0}, 560), (LevelProgress{2, 0}));
  EXPECT_EQ(AfterVipExperience({11, 0}, 2500000), (LevelProgress{12, 1500000}));
}

TEST(Levels, SeveralLevelsAreAnnouncedOnce) {
  TestPlayer player;
  std::vector<int> announced;
  // The handler reads the level itself, which shows that the record already holds the final level
  // when the signal is sent. 3000 pays 1000 and 2000 for two levels; the next 2999 is one short of
  // a third.
  player.levelChanged.Connect([&] { announced.push_back(player.data.MainGrade); });
  player.PlayerGrade(3000);
  player.PlayerGrade(2999);
  EXPECT_THAT(announced, ElementsAre(2));
}

TEST(Levels, AVipRiseGrantsAndSavesItsPrivileges) {
  TestPlayer player;
  MainDataSave& data = player.data;
  // Starting from 2 and 0 shows that a rise adds to what is left to buy and does not overwrite it:
  // both grow by 30, to 32 and 30.
  data.NowBuyNum = {2, 0};
  data.CastleUpperLimit = 10;
  data.TTSResetNum = 0;
  const DateTime idleEnd = data.HangUpEnd;
  int rises = 0;
  player.vipRose.Connect([&] { ++rises; });

  player.VIPGrade(18560 + 5);
  EXPECT_EQ(data.VipGrade, 6);
  EXPECT_EQ(data.VipEX, 5);
  EXPECT_THAT(data.MaxBuyNum, ElementsAre(50, 50));
  EXPECT_THAT(data.NowBuyNum, ElementsAre(32, 30));
  EXPECT_EQ(data.HangUpEnd, idleEnd + Hours(6));
  EXPECT_EQ(data.ChaseUpperNum, 70);
  EXPECT_EQ(data.CastleUpperLimit, 20);
  EXPECT_EQ(data.TTSResetNum, 1);
  EXPECT_EQ(rises, 1);
  EXPECT_TRUE(player.IsSaved());
}

TEST(Counters, EachStopsAtItsTargetAndSavesItself) {
  TestPlayer player;
  const MainDataSave& data = player.data;
  // The second round pushes several counters over their targets: 7 + 7 stops at 10, 15 + 15 at 20
  // and 40 + 40 at 70. TaskDisNum simply reaches 60 + 60 = 120.
  for (int call = 0; call < 2; ++call) {
    player.DailyTaskS(DailyTask::CavernChallenge, 7);
    player.AchieveTask(Achievement::PagodaFloors, 15);
    player.MainTaskS(ChapterTask::LegendSummons, 6);
    player.UnionTaskS(GuildTask::OccupyMine);
    player.TaskDisAdd(60);
    player.SevenRankS(RankingScore::IdleAccelerations, 40);
    player.EDANeed1(EightDayTask::ArenaWins, 3);
    player.EDANeed0(50100);
    EXPECT_TRUE(player.IsSaved());
  }
  EXPECT_EQ(data.DayTaskNum[12], 10);
  EXPECT_EQ(data.NowAchNum[6], 20);
  EXPECT_EQ(data.MainTaskNum[0], 10);
  EXPECT_EQ(data.UnionTask[3], 1);
  EXPECT_EQ(data.TaskDisNum, 120);
  EXPECT_EQ(data.SROwnN[5], 70);
  EXPECT_EQ(data.EDAP5Complete[3], 5);
  EXPECT_THAT(data.EDAP2Num, ElementsAre(0, 0, 160, 0));
}

TEST(Counters, ClosedEventsCountNothing) {
  TestPlayer player;
  // Whatever the name suggests, 1 is the closed state here: EDANeed1_0 then counts nothing and
  // returns false.
  player.data.EDAIsOpen = 1;
  for (const int day : {-1, 7}) {
    player.data.SRDays = day;
    // The copy is taken after the day is set, so a difference can come only from the three calls
    // below.
    const SavedRecord before = player.data;
    EXPECT_FALSE(player.SevenRankS1(RankingScore::Gold));
    EXPECT_FALSE(player.EDANeed1_0(EightDayTask::BuyGold));
    player.EDANeed0(900);
    EXPECT_TRUE(player.data.Saved() == before);
  }
}

TEST(Counters, EveryChapterCanBeFinished) {
  TestPlayer player;
  MainDataSave& data = player.data;
  const auto advanceAll = [&] {
    for (int task = 0; task < 5; ++task) player.MainTaskS(static_cast<ChapterTask>(task), 1000);
  };
  data.MainTaskLevel = 3;
  advanceAll();
  EXPECT_THAT(data.MainTaskNum, ElementsAre(30, 72, 30, 15, 240));

  // The counts carry over from chapter 3. Task 0 is marked as done and stays at 30, while tasks 2
  // and 3 climb to the larger targets 120 and 60.
  data.MainTaskLevel = 12;
  data.MainTaskState[0] = true;
  advanceAll();
  EXPECT_THAT(data.MainTaskNum, ElementsAre(30, 72, 120, 60, 240));

  // Level 13 lies past the last chapter, so task 0 no longer moves, although it is unmarked and
  // its target is still given as 120.
  data.MainTaskLevel = 13;
  data.MainTaskState[0] = false;
  advanceAll();
  EXPECT_EQ(data.MainTaskNum[0], 30);
  EXPECT_EQ(player.TaskNeedNum(ChapterTask::LegendSummons), 120);
}

TEST(Counters, ASaveNamesOnlyItsOwnGroups) {
  TestPlayer player;
  // This change is left unsaved on purpose. Saving a line-up must not carry it to disk; the later
  // save that names its groups must.
  player.data.MaxHAd = 4;
  player.LineUpSD(LineUp::Pagoda, {.heroes = {HeroId{0, 0}}});
  EXPECT_EQ(player.Reloaded().AllLineup[LineUp::Pagoda].HeroCount(), 1);
  EXPECT_THAT(player.IsSaved().message(), testing::HasSubstr("\"4\" in memory but \"0\" on disk"));
  player.AchieveTask(Achievement::BuyGold, 1, {Main0::NowAchNum, Main0::RC});
  EXPECT_TRUE(player.IsSaved());
}

TEST(PlayerSummaries, TheOwnEntryFollowsTheRecordAndStrangersGetAPlaceholder) {
  TestPlayer player;
  MainDataSave& data = player.data;
  data.UnionAllInfor = {{"7", "青云"}};
  UpdateAllPU0(player, "7", kTestMorning);
  data.MainGrade = 31;
  UpdateAllPU1(data);

  // The level comes from the second update, while levelReached is still the time given to the
  // first.
  const PlayerSummary own = PlayerNull2(data, data.OwnID);
  EXPECT_EQ(own.level, 31);
  EXPECT_EQ(own.levelReached, kTestMorning);
  EXPECT_EQ(PlayerUn(data, own.unionId), "青云");
  const PlayerSummary stranger = PlayerNull2(data, "路人");
  EXPECT_EQ(stranger.name, "路人");
  EXPECT_EQ(PlayerUn(data, stranger.unionId), "【无】");
}

}  // namespace
}  // namespace veyloran
