/*
 * Tests the daily, chapter and fortune boards by their rules, and the fortune board through its
 * screen as well. Progress is fed in by calls or written into the data, and claims are tried
 * before and after completion to show that they pay once. A fortune task has a longer path: a
 * scroll publishes it, a hero is sent, time or crystals finish it, and the claim removes it and
 * frees the hero. Scripted draws settle the task grades where these are under test.
 */
#include "economy/chapter_tasks/chapter_task_rules.h"
#include "economy/daily_tasks/daily_task_rules.h"
#include "economy/fortune/fortune_rules.h"
#include "support/scripted_random.h"
#include "support/test_game.h"
#include "support/test_player.h"

namespace veyloran::economy {
namespace {

TEST(DailyBoard, ClaimsWhatIsDoneOnceAndSortsItLast) {
  TestPlayer player;
  EXPECT_EQ(ReceiveDTReceive2(player).refusal(), "没有完成任务");
  // 99 is not enough to finish SpendCrystal, so task 1 stays open and its claim is refused below.
  player.DailyTaskS(DailyTask::SpendCrystal, 99);
  for (const auto task : {DailyTask::BuyGold, DailyTask::StrengthenEquipment, DailyTask::FortuneTask})
    player.DailyTaskS(task);
  EXPECT_FALSE(ReceiveDTReceive(player, 1));
  EXPECT_TRUE(ReceiveDTReceive(player, 0));
  EXPECT_FALSE(ReceiveDTReceive(player, 0));
  // The claimable tasks 2 and 15 lead, the unfinished ones follow by number, and task 0, already
  // claimed, comes last.
  EXPECT_EQ(DailyTaskOrder(player.data), (std::vector{2, 15, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}));
  EXPECT_EQ(ReceiveDTReceive2(player)->ToString(), "4_2*600%1_1*50%0_6*3000%4_2*900%0_5*200%0_6*5000");
  EXPECT_FALSE(ReceiveDTReceive2(player));
  // One single claim and two from the claim-all, still too few for the first chest.
  EXPECT_EQ(player.data.DTComNum, 3);
  EXPECT_EQ(player.data.NowAchNum[3], 3);
  EXPECT_FALSE(ReceiveTreasureR(player, 0));

  for (int task = 0; task < kDailyTaskCount; ++task) player.DailyTaskS(static_cast<DailyTask>(task), 100);
  ASSERT_TRUE(ReceiveDTReceive2(player));
  for (int chest = 0; chest < kDailyChestCount; ++chest) {
    EXPECT_TRUE(ReceiveTreasureR(player, chest));
    EXPECT_FALSE(ReceiveTreasureR(player, chest));
  }
  EXPECT_EQ(player.data.VipEX, 50);
  EXPECT_TRUE(player.IsSaved());
}

TEST(ChapterBoard, AllTwelveChaptersCanBeFinishedAndThenNothingIsLeft) {
  TestPlayer player;
  const CharacterData before = player.data.Hero({0, 0});
  for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
    for (int task = 0; task < kChapterTaskCount; ++task) {
      // The chapter must hold until its last task is claimed and then move on at once. After that
      // last claim the repeated one meets the next chapter's unfinished task and is refused for
      // that reason; in the final chapter the task simply stays claimed.
      ASSERT_EQ(player.data.MainTaskLevel, chapter);
      EXPECT_FALSE(ReceiveMTReceive(player, task));
      player.MainTaskS(static_cast<ChapterTask>(task), LocalData::TaskRequirement[task]);
      const auto granted = ReceiveMTReceive(player, task);
      ASSERT_TRUE(granted) << chapter << " " << task;
      EXPECT_EQ(granted->Count(props::kPlayerExperience), 2000 * chapter);
      EXPECT_FALSE(ReceiveMTReceive(player, task));
    }
  }
  EXPECT_TRUE(player.IsSaved());
  for (int task = 0; task < kChapterTaskCount; ++task)
    EXPECT_EQ(ChapterTaskStanding(player, task), TaskStanding::Claimed);
  EXPECT_EQ(ChapterTaskLabel(player, 1), "深渊洞窟11-6通关");

  // What the board states is what the heroes got.
  const AttributeList gained = ChapterBonusGained(player.data);
  ASSERT_EQ(gained.size(), 8U);
  EXPECT_EQ(gained.front().amount, 24000);
  EXPECT_EQ(gained.back().amount, 50);
  // Sets the stated sums against the real rise in a hero's totals since before the first claim, so
  // a bonus that is shown but not applied is noticed.
  for (const auto& [type, amount] : gained)
    EXPECT_NEAR(player.data.Hero({0, 0}).Total(type) - before.Total(type), amount, 0.01);
}

FortuneTask GoldTask(int grade = 0) { return {.grade = grade, .reward = {props::kGold, 7}}; }

TEST(FortuneBoard, TaskGradesFollowTheWelfareGradesThresholds) {
  struct Case {
    int welfareGrade, draw, taskGrade;
  };
  for (const Case& c :
       {Case{0, 74, 0}, {0, 75, 1}, {0, 99, 2}, {2, 92, 1}, {2, 98, 2}, {2, 99, 3}, {4, 30, 1}}) {
    // The first number decides the grade, and the other two are the same in all cases. At welfare
    // grade 0, a 74 gives task grade 0 and a 75 gives 1.
    ScriptedRandom dice({c.draw, 3, 2});
    TestPlayer player(dice);
    player.data.WelfareGrade = c.welfareGrade;
    player.Give("1_12*1");
    ASSERT_TRUE(ReceiveWelfareAdd(player));
    const FortuneTask& task = player.data.WelfareContent.at(0);
    EXPECT_EQ(task.grade, c.taskGrade) << c.welfareGrade << " " << c.draw;
    EXPECT_EQ(task.condition, FortuneTask::Condition::Stars);
    EXPECT_EQ(ReceiveWelfareAdd(player).refusal(), "福缘卷轴不足");
  }
}

TEST(FortuneBoard, HoldsFiftyTasksAndRedrawsOnlyTheIdleUnlockedOnes) {
  TestPlayer player;
  auto& tasks = player.data.WelfareContent;
  tasks.assign(4, GoldTask());
  player.data.Hero({0, 0}).Grade = 20;
  // The 46 publishings fill the board from 4 to 50 and leave one scroll, so the next refusal can
  // only be about room. The crystals drop to 19, one short of the redraw price.
  player.Give("1_12*47%0_0*-281");
  for (int published = 0; published < 46; ++published) ASSERT_TRUE(ReceiveWelfareAdd(player));
  EXPECT_EQ(ReceiveWelfareAdd(player).refusal(), "福缘任务到达最大数量");
  ReceiveWelfareLock(player, 0);
  ASSERT_TRUE(StartFortuneTask(player, 1, HeroId{0, 0}));
  EXPECT_EQ(ReceiveWelfareRefresh(player).refusal(), "钻石不足");

  player.Give("0_0*1");
  const auto before = tasks;
  ASSERT_TRUE(ReceiveWelfareRefresh(player));
  // Task 0 is locked and task 1 under way. The 46 published tasks are not redrawn either: once 2
  // and 3 are locked too, nothing is left to refresh.
  for (int task = 0; task < kMostFortuneTasks; ++task)
    EXPECT_EQ(tasks[task] != before[task], task == 2 || task == 3);
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), 0);
  EXPECT_EQ(FortuneRedrawPrice(player.data), 20);
  EXPECT_TRUE(player.IsSaved());
  ReceiveWelfareLock(player, 2);
  ReceiveWelfareLock(player, 3);
  EXPECT_EQ(ReceiveWelfareRefresh(player).refusal(), "没有可刷新任务");
}

TEST(FortuneBoard, AHeroServesOneTaskUntilItIsClaimed) {
  constexpr HeroId kHero{0, 0};
  TestPlayer player;
  player.data.WelfareContent = {GoldTask(), GoldTask(3), GoldTask()};
  // One claim short of the next welfare grade: the fiftieth raises it and sets the count back to
  // 0.
  player.data.WelfareComplete = 49;
  player.data.Hero(kHero).Grade = 99;
  player.Give("0_0*-281");
  EXPECT_EQ(StartFortuneTask(player, 1, {}).refusal(), "请选择人物");
  EXPECT_EQ(StartFortuneTask(player, 1, kHero).refusal(), "等级不足");
  player.data.Hero(kHero).Grade = 100;
  player.SaveAll();
  ASSERT_TRUE(StartFortuneTask(player, 1, kHero));
  EXPECT_EQ(FortuneOrder(player), (std::vector{0, 2, 1}));

  // One second before the four hours are up nothing can be claimed. The next second moves the task
  // from the end of the order to the front.
  player.Wait(Hours(4) - Seconds(1));
  EXPECT_FALSE(ClaimFortuneTask(player, 1));
  EXPECT_EQ(SpeedUpFortuneTask(player, 1).refusal(), "水晶不足");
  player.Wait(Seconds(1));
  EXPECT_EQ(FortuneOrder(player), (std::vector{1, 0, 2}));
  // A finished task still holds its hero until it is claimed.
  EXPECT_FALSE(StartFortuneTask(player, 0, kHero));
  EXPECT_EQ(ClaimFortuneTask(player, 1)->ToString(), "0_1*7");
  EXPECT_FALSE(ClaimFortuneTask(player, 1));
  EXPECT_EQ(player.data.WelfareGrade, 1);
  EXPECT_EQ(player.data.WelfareComplete, 0);
  EXPECT_EQ(player.data.DayTaskNum[15], 1);
  EXPECT_TRUE(player.IsSaved());

  // At this grade the count just goes on, from 2000 to 2001, with no rise and no reset.
  player.data.WelfareGrade = 4;
  player.data.WelfareComplete = 2000;
  player.Give("0_0*1");
  ASSERT_TRUE(StartFortuneTask(player, 0, kHero));
  ASSERT_TRUE(SpeedUpFortuneTask(player, 0));
  EXPECT_EQ(player.ReadPropNum(props::kCrystal), 0);
  EXPECT_TRUE(player.IsSaved());
  ASSERT_TRUE(ClaimFortuneTask(player, 0));
  EXPECT_EQ(player.data.WelfareGrade, 4);
  EXPECT_EQ(player.data.WelfareComplete, 2001);
}

TEST(FortuneBoard, AFullBoardKeepsItsPlaceAndPaysOnceForADoublePress) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n grant 1_12*1%0_0*500"));
  auto& tasks = game.data().WelfareContent;
  tasks.assign(kMostFortuneTasks - 1, GoldTask());
  for (const int done : {0, 1}) {
    tasks[done].state = FortuneTask::State::SpedUp;
    tasks[done].reward = {props::kRefreshToken, 1};
  }
  // The presses have no wait between them, and the single token shows that one was paid. 49 tasks
  // less the claimed one plus a published one make 49 again, so index 48 is the new task.
  ASSERT_TRUE(game.Play("open B4\n click /tasks/0/act\n click /tasks/1/act\n wait 0.3\n expect-count 1_3 1"));
  // Each press switches the lock. Two presses end in locked, so a published task starts out locked
  // and must be opened before the refresh can redraw it.
  ASSERT_TRUE(game.Play("click 使用\n wait 0.3\n click /tasks/48/lock\n click 刷新\n click /tasks/48/lock"));
  EXPECT_TRUE(tasks.at(48).locked);
}

TEST(FortuneBoard, ARefusedHeroLeavesTheChosenOneToBeSent) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter\n grant 8_0_1*1"));
  game.data().WelfareContent = {GoldTask()};
  game.data().Hero({0, 0}).Grade = 19;
  game.data().Hero({0, 1}).Grade = 20;
  // The hero of grade 20 is chosen first, so the refused click on the one of grade 19 must leave
  // that choice standing.
  ASSERT_TRUE(game.Play("open B4\n click 执行\n click 邪刀流\n click 冒险者\n expect-tip 等级不足"));
  ASSERT_TRUE(game.Play("click 开始\n expect 加速\n expect-text /redraw-price \"0 :\""));
  EXPECT_EQ(game.data().WelfareContent.at(0).hero, (HeroId{0, 1}));
}

}  // namespace
}  // namespace veyloran::economy
