/*
 * Runs the mini-game's rules without a screen, in fixed steps, and checks the state they lead to.
 * The fixture keeps a temporary folder, the data opened from it and the MainSG that works on this
 * data, so a test reads results from data, from the field or, through OpenSave, from the files.
 * Start replaces game and state together. Run only steps; the tests that read the files back call
 * Advance first, with 0 when no time is to pass.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "minigame/rules/main_sg.h"
#include "support/mini_game_save.h"

namespace veyloran::minigame {
namespace {

class MiniGame : public testing::Test {
 protected:
  MiniGame() { Start({}); }

  /// Starts the scene anew from that state.
  void Start(const SavedGame& saved) {
    static_cast<SavedGame&>(data) = saved;
    // The old game and its field go away here, so references from Place or field() do not outlive
    // a Start. The new game has its own tips, hence the connection below.
    game.emplace(data, 1);
    game->tips.Connect([this](const std::string& text) { tip = text; });
  }
  /// The same on a field where nothing spawns.
  void StartQuiet(const SavedGame& saved = {}) {
    Start(saved);
    // The limit lies far below zero because kills can take NowEnemyNum under zero as well; a
    // change of stage sets it anew.
    game->MaxEnemyNum = -100;
  }
  void Run(float seconds) {
    for (Tick left = Steps(seconds); left > 0; --left) game->Step();
  }
  Field& field() { return game->field; }
  /// An enemy that stands still.
  EnemyMove& Place(Vec2 at, float health = 1000) {
    // Tests keep this reference while they place more enemies, so the container must not move its
    // elements when it grows.
    return field().enemies.emplace_back(field().foeContacts, at, health, false);
  }
  // The point is reached by shifting the world the opposite way, hence the minus sign.
  void StandAt(Vec2 point) { field().MoveWorld(point * -kFieldUnit); }
  void StandIn(ObjectKind zone) {
    StandAt(std::ranges::find(field().zones, zone, &SaveInfor::PropNum)->position());
  }
  int TakeCards() {
    int taken = 0;
    for (; game->cardPanel(); ++taken) {
      game->ReceiveR = 0;
      // After several level-ups the panel stays open for the next card, so the loop ends only with
      // the last one.
      game->RewardSwitch0();
    }
    return taken;
  }
  void KillBoss() {
    Field::EnemyData(*field().boss, 1e6);
    Run(0.2F);
  }
  static SavedGame Armed(Weapon weapon, const Row& row) {
    SavedGame saved{.UseArm = weapon};
    saved.Arm[weapon] = row;
    return saved;
  }

  TemporaryFolder folder;
  MainDate data = OpenSave(folder.path());
  std::optional<MainSG> game;
  std::string tip;
};

TEST_F(MiniGame, AStageFillsItsBudgetFromTheCornersAndEndsAfter85Seconds) {
  SavedGame unarmed = Armed(kFan, {1, 0, 2, 1, 30});
  unarmed.Level = 10;
  // The crowd takes at most one health each half second, so 999 outlasts the 85 seconds. The fan's
  // range of 0 keeps it from thinning out the enemies counted below.
  unarmed.NowBlood = 999;
  Start(unarmed);
  Run(1);
  ASSERT_EQ(field().enemies.size(), 1U);
  EXPECT_EQ(game->CountDI, 84);
  EXPECT_GT(std::abs(field().enemies.front().position().x), 13.7F);
  EXPECT_FLOAT_EQ(field().enemies.front().Speed, 1.4F);
  Run(83.9F);
  // The budget is 130 plus two for each stage: 150 in stage 10 and 152 in the next.
  EXPECT_EQ(field().enemies.size(), 150U);
  std::set<std::pair<bool, float>> kinds;
  for (const EnemyMove& enemy : field().enemies) kinds.emplace(enemy.elite, enemy.MaxBlood);
  EXPECT_EQ(kinds, (std::set<std::pair<bool, float>>{{false, 10}, {true, 50}}));
  game->Advance(0.1);
  EXPECT_EQ(OpenSave(folder.path()).Level, 11);
  EXPECT_EQ(game->MaxEnemyNum, 152);
}

TEST_F(MiniGame, PlaysTheSameAtAnyFrameRate) {
  const auto play = [this](int framesASecond) {
    Start({.Level = 12, .NowBlood = 500, .MaxEX = 1e6, .Arm = {{{6, 300, 5, 0.3F, 90}}}});
    for (int frame = 0; frame < 30 * framesASecond; ++frame) {
      // The integer division changes the direction on whole seconds only, which are frame
      // boundaries at 30, 60 and 144 frames alike.
      game->steering = Direction(frame / framesASecond * 70.F);
      game->Advance(1.F / framesASecond);
    }
    return std::tuple(SavedGame(data), field().now, field().world, field().enemies.front().position(),
                      game->NowEnemyNum);
  };
  const auto at60 = play(60);
  // Has to come before the next play, which starts data afresh; it shows that the runs compared
  // include some gained experience.
  EXPECT_GT(data.NowEX, 0);
  EXPECT_EQ(play(30), at60);
  EXPECT_EQ(play(144), at60);
}

TEST_F(MiniGame, WhatAFrameAsksToSaveIsOneWriteAFile) {
  StartQuiet({.NowBlood = 10});
  // Stops two steps short of the first full second, so that the Advance below reaches the moment
  // when CountDI drops from 1 and the stage ends.
  for (Tick step = 1; step < kStepsASecond - 1; ++step) game->Step();
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(watch, (folder.path() / "SaveXml2").c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
  const auto writes = [watch] {
    std::map<std::string, int> files;
    alignas(inotify_event) std::array<char, 4096> events{};
    for (ssize_t size = 0; (size = read(watch, events.data(), events.size())) > 0;)
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(&events[at]);
        files[fmt::format("{}{}", event->mask & IN_MOVED_TO ? "put " : "wrote ", event->name)] += 1;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    return files;
  };

  // Within one frame of two steps: a hit, five gems and the end of the stage.
  for (int gem = 0; gem < 5; ++gem) {
    EXMove& flying = field().gems.emplace_back(field().gemContacts, field().player(), field().now);
    flying.PropNum = ObjectKind::FlyingGem;
    flying.Hurt = 0.1F;
  }
  Place(field().player());
  game->CountDI = 1;
  game->Advance(2. / kStepsASecond);
  EXPECT_EQ(std::tuple(data.Level, data.NowBlood, field().gems.size()), std::tuple(2, 9.F, 0U));
  // Several events ask for a save in this frame, yet each file is written once, as a .tmp that is
  // then moved into place. MainCont2 is not touched.
  EXPECT_EQ(writes(), (std::map<std::string, int>{{"put MainCont0.xml", 1},
                                                  {"put MainCont1.xml", 1},
                                                  {"wrote MainCont0.xml.tmp", 1},
                                                  {"wrote MainCont1.xml.tmp", 1}}));
  EXPECT_EQ(OpenSave(folder.path()), data);
  game->Advance(1. / kStepsASecond);
  EXPECT_TRUE(writes().empty());
  close(watch);
}

TEST_F(MiniGame, ZonesChangeTheStageOnlyForAPlayerWhoStays) {
  StandIn(ObjectKind::RetreatZone);
  Run(10.1F);
  EXPECT_EQ(std::pair(data.Level, game->MaxEnemyNum), std::pair(1, 130));

  StartQuiet({.NowBlood = 99});
  StandIn(ObjectKind::AdvanceZone);
  Run(8);
  StandAt({});
  Run(1);
  EXPECT_FALSE(game->TimeIL);
  StandIn(ObjectKind::AdvanceZone);
  Run(8);
  // Two stays of 8 seconds make 16, but leaving starts the count again; only when the second stay
  // reaches 10 does the stage go from 1 to 4.
  EXPECT_EQ(data.Level, 1);
  Run(2);
  EXPECT_EQ(data.Level, 4);

  StartQuiet();
  StandIn(ObjectKind::BossGate);
  Run(12.1F);
  EXPECT_EQ(tip, "需要到达: 20关");
  EXPECT_EQ(game->TimeIL, -2);
}

TEST_F(MiniGame, ACrowdCostsOneHealthEachHalfSecondEvenInAZone) {
  StartQuiet({.NowBlood = 10});
  StandIn(ObjectKind::AdvanceZone);
  Run(0.1F);
  Place(field().player());
  Place(field().player());
  Run(2);
  EXPECT_EQ(data.NowBlood, 6);
}

TEST_F(MiniGame, TheFanFiresAtTheTargetAndAKillPaysOnce) {
  StartQuiet();
  EnemyMove& target = Place({2.6F, 0}, 1);
  Run(1);
  EXPECT_TRUE(field().shots.empty());
  target.MoveTo({2.2F, 0});
  game->Step();
  ASSERT_EQ(field().shots.size(), 2U);
  EXPECT_LT(Length(field().shots[0].EndPosi - Vec2{3, 0}), 1e-4);
  EXPECT_LT(Length(field().shots[1].EndPosi - Direction(30) * 3.F), 1e-4);
  while (target.hits.empty()) game->Step();
  EXPECT_EQ(target.Blood, 1);
  // The shot's hit is still pending when this call kills the target, so both together must bring
  // just one gem.
  Field::EnemyData(target, 1);
  Run(0.2F);
  EXPECT_EQ(field().gems.size(), 1U);
  // Place does not count its enemies in NowEnemyNum, so the kill takes it from 0 to -1.
  EXPECT_EQ(game->NowEnemyNum, -1);

  StandAt({1, 0});
  Run(1);
  EXPECT_EQ(data.NowEX, 1);
  EXPECT_TRUE(field().gems.empty());
}

TEST_F(MiniGame, EachWeaponHitsAsOftenAsItShould) {
  struct Case {
    Weapon weapon;
    float range;
    int grade;
    float nearDamage, farDamage;
  };
  // One shot at two enemies in a line. Of those that stay in an area, only the older takes its further hits.
  for (const Case& shot : {Case{kFan, 200, 199, 1, 0},
                           {kFan, 200, 200, 1, 1},
                           {kDisc, 300, 0, 3, 3},
                           {kStrike, 200, 0, 1, 0},
                           {kMirror, 200, 0, 5, 0},
                           {kMirror, 400, 0, 1, 5}}) {
    SavedGame saved = Armed(shot.weapon, {1, shot.range, 2, 100, 90});
    // The grade matters to the fan: at 199 its shot harms only the near enemy, at 200 the far one
    // as well.
    saved.Grade = shot.grade;
    StartQuiet(saved);
    // The far enemy is placed first and so is the older: with range 400 the mirror reaches both,
    // and gives this one five hits and the near one a single hit.
    const EnemyMove& far = Place({3, 0});
    const EnemyMove& near = Place({1.5F, 0});
    Run(2);
    SCOPED_TRACE(testing::Message() << "weapon " << shot.weapon << " of range " << shot.range);
    EXPECT_EQ(std::pair(1000 - near.Blood, 1000 - far.Blood), std::pair(shot.nearDamage, shot.farDamage));
    EXPECT_EQ(near.NeedT > 0, shot.weapon == kMirror);
    EXPECT_TRUE(field().shots.empty());
  }
}

TEST_F(MiniGame, CrystalsFallRoundThePlayerAndBladesAndShieldSweepWhatTheyReach) {
  StartQuiet(Armed(kCrystals, {1, 200, 30, 1, 0}));
  StandAt({0, -5});
  Place({0, -4});
  game->Step();
  EXPECT_EQ(std::ranges::count(field().shots, true,
                               [](const Shot& shot) {
                                 return Rect::Around({0, -5}, {4, 4}).Contains(shot.position);
                               }),
            30);

  SavedGame saved = Armed(kBlades, {1, 100, 2, 100, 0});
  saved.Hood = {0.25F, 120};
  StartQuiet(saved);
  const EnemyMove& underShield = Place({0, 1.2F});
  const EnemyMove& inOrbit = Place({0, -1.8F});
  const EnemyMove& outside = Place({0, 2.6F});
  Run(0.4F);
  // The shield strikes three times in 0.4 seconds; multiples of 0.25 are exact in a float, so
  // plain equality will do.
  EXPECT_EQ(underShield.Blood, 1000 - 3 * 0.25F);
  EXPECT_EQ(inOrbit.Blood, 1000);
  Run(1);
  EXPECT_LT(inOrbit.Blood, 1000);
  EXPECT_EQ(outside.Blood, 1000);
}

TEST_F(MiniGame, TheGustFlingsFrozenEnemiesAwayFromTheOrigin) {
  StartQuiet();
  StandAt({3, -3});
  // The enemy stands between the origin and the player, so being flung away from the origin takes
  // it towards the player, which tells the two directions apart.
  EnemyMove& enemy = Place({2, -2});
  enemy.NeedT = kNever;
  game->skills.Use(kGust);
  Run(0.2F);
  EXPECT_GE(enemy.position().x, 3);
  EXPECT_LT(enemy.position().x, 4);
  EXPECT_EQ(enemy.position().y, -enemy.position().x);
}

TEST_F(MiniGame, TheBellReachesWithTheSquareOfItsSize) {
  struct Case {
    float size, distance;
    bool hit;
  };
  // Twice the size must reach four times as far: 0.3 ends between 2.5 and 3.5, so 0.6 should end
  // between 10 and 14. A linear reach of 5 to 7 would miss the enemy at 9.5.
  for (const Case& bell :
       {Case{0.3F, 2.5F, true}, {0.3F, 3.5F, false}, {0.6F, 9.5F, true}, {0.6F, 11, false}}) {
    SavedGame saved;
    saved.Sill[kBell][kSize] = bell.size;
    StartQuiet(saved);
    const EnemyMove& enemy = Place({0, bell.distance});
    game->skills.Use(kBell);
    Run(0.3F);
    SCOPED_TRACE(testing::Message() << "size " << bell.size << " at " << bell.distance);
    EXPECT_EQ(enemy.Blood < 1000, bell.hit);
  }
}

TEST_F(MiniGame, TheDashFollowsTheLastMoveAndCoolsDownDuringAPause) {
  StartQuiet();
  game->skills.Use(kDash);
  game->skills.Use(kDash);
  EXPECT_EQ(field().world, Vec2(-200, 0));
  game->ReceiveEX(5);
  game->steering = {0, 1};
  Run(29);
  // The card panel has paused the game, yet 29 of the dash's 30 seconds have run off, while the
  // world and CountDI stand still.
  EXPECT_EQ(game->skills.SecondsLeft(kDash), 1);
  EXPECT_EQ(std::pair(field().world, game->CountDI), std::pair(Vec2(-200, 0), MainSG::MaxCD));
  TakeCards();
  Run(3);
  game->skills.Use(kDash);
  // Three seconds of walking cover 630 and the dash adds 200 in the same direction.
  EXPECT_LT(Length(field().world - Vec2(-200, -830)), 1e-3);
}

TEST_F(MiniGame, LevelUpsGiveACardEachAndARunIsSavedAtItsLastTake) {
  game->ReceiveEX(32);
  game->Advance(0);
  // The first levels cost 5, 10 and 15, so 32 gives three of them, with 2 left over and 20 as the
  // next price.
  EXPECT_EQ(std::tuple(data.Grade, data.NowEX, data.MaxEX), std::tuple(3, 2.F, 20.F));
  game->RewardSwitch0();
  EXPECT_EQ(tip, "请先选择一个奖励");
  game->ReceiveR = 1;
  game->RewardSwitch0();
  game->Advance(0);

  Start(OpenSave(folder.path()));
  // One card was taken before the reload, but not the last of the run, so the file still has all
  // three pending.
  EXPECT_EQ(TakeCards(), 3);
  game->Advance(0);
  EXPECT_EQ(OpenSave(folder.path()), data);
  game->RewardInforShow();
  EXPECT_FALSE(game->paused());

  Start({.Grade = 100});
  game->ReceiveEX(15);
  EXPECT_FALSE(game->paused());
  game->RewardInforShow();
  EXPECT_EQ(TakeCards(), 1);
  EXPECT_EQ(data.GradeNum, 1);
}

TEST_F(MiniGame, ADeadPlayerStaysPausedThroughPendingCardsUntilRevived) {
  Start({.NowBlood = -1, .GradeNum = 1});
  Place({9, 9});
  TakeCards();
  Run(3);
  EXPECT_TRUE(game->deathPanel());
  EXPECT_EQ(game->CountDI, MainSG::MaxCD);
  game->Resur();
  EXPECT_TRUE(field().enemies.empty());
  game->Step();
  EXPECT_EQ(std::pair(data.NowBlood, game->CountDI), std::pair(data.MaxBlood, 84));
}

TEST_F(MiniGame, AGameOverLeavesNothingOfTheOldGame) {
  SavedGame saved = Armed(kBlades, {9, 100, 2, 100, 0});
  saved.Level = 70;
  saved.NowBlood = 1;
  saved.Hood = {1, 120};
  Start(saved);
  game->BossInforShow();
  game->ReceiveEX(5);
  game->EnemyAttack();
  game->GameOver();
  game->Advance(0);
  EXPECT_EQ(OpenSave(folder.path()), SavedGame());
  EXPECT_FALSE(game->paused() || game->bossFight() || field().boss || game->arms.shield());
  EXPECT_TRUE(game->arms.blades().empty());
  EXPECT_EQ(game->MaxEnemyNum, 132);
}

TEST_F(MiniGame, TheBossRewardOutlastsTheExitAndItsCardsKeepTheGamePaused) {
  SavedGame saved = Armed(kBlades, {0.5F, 100, 2, 100, 0});
  saved.Level = 20;
  Start(saved);
  game->BossInforShow();
  StandIn(ObjectKind::BossExit);
  Run(1);
  KillBoss();
  // A stay of 10 seconds in the exit would end the fight; the reward has to survive 15.
  Run(15);
  ASSERT_TRUE(game->bossReward());
  game->BossInforDe();
  EXPECT_EQ(std::tuple(data.BossLevel, data.Awaken, data.MaxBlood, data.Grade), std::tuple(1, 1, 23.F, 44));
  // The reward adds 5 to the damage of owned weapons, taking the fan from 1 to 6, and 2 to the
  // bell's 0.2, while the disc, which is not owned, stays at 0.
  EXPECT_EQ(std::tuple(data.Arm[kFan][kDamage], data.Arm[kDisc][kDamage], data.Sill[kBell][kPower]),
            std::tuple(6.F, 0.F, 2.2F));
  EXPECT_EQ(game->arms.blades().front().Hurt, 5.5F);
  Run(3);
  EXPECT_TRUE(field().enemies.empty());
  EXPECT_EQ(TakeCards(), 44);
  EXPECT_EQ(game->BossStage(), 40);
}

TEST_F(MiniGame, TheExitEndsAFightWithNothingGained) {
  Start({.Level = 20, .NowBlood = 99});
  game->BossInforShow();
  StandIn(ObjectKind::BossExit);
  Run(10.1F);
  EXPECT_FALSE(game->bossFight() || field().boss);
  EXPECT_EQ(std::tuple(data.BossLevel, game->MaxEnemyNum, field().zones.size()), std::tuple(0, 170, 3U));
}

TEST_F(MiniGame, EveryBossWarnsBeforeItHurts) {
  for (int beaten = 0; beaten < kBossKinds; ++beaten) {
    SCOPED_TRACE(beaten);
    Start({.Level = 60, .NowBlood = 99, .BossLevel = beaten});
    game->BossInforShow();
    EXPECT_EQ(field().boss->MaxBlood, 5000 * (beaten + 1));
    Run(beaten == 0 ? 0.1F : 3.1F);
    auto& shots = beaten == 0 ? field().boss->ring : field().bossShots;
    // The array holds one number for each boss, so a further kind needs its own entry here.
    ASSERT_GE(shots.size(), (std::array{18U, 15U, 1U}[beaten]));

    // The player keeps to one shot, with nothing else near.
    shots.erase(std::next(shots.begin()), shots.end());
    const BossShot& shot = shots.front();
    const float health = data.NowBlood;
    while (!shot.armed) {
      ASSERT_EQ(data.NowBlood, health);
      // Touching the boss could cost health too, so it is sent far off; the first boss stays,
      // because the ring belongs to it.
      if (beaten != 0) field().boss->MoveTo({99, 99});
      StandAt(shot.position());
      game->Step();
    }
    EXPECT_EQ(data.NowBlood, health - 1);
  }
}

}  // namespace
}  // namespace veyloran::minigame
