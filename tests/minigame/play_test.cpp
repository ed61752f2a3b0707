/*
 * Plays the mini-game from the login through its real screen and checks stages, panels, bosses and
 * saves along the way. Play walks by dragging the joystick each frame and deals with the card and
 * death panels in between, while the tests write to game().data to skip long stretches. Restart
 * opens the game again on the same saved data, which shows what had reached the files.
 */
#include "minigame/mini_game_scene.h"
#include "minigame/view/joystick.h"
#include "platform/ui/pointer.h"
#include "support/mini_game_save.h"
#include "support/test_game.h"

namespace veyloran::minigame {
namespace {

/// Plays through the real screen alone: the joystick, the keys and the panels.
class MiniGamePlayer : public testing::Test {
 protected:
  MainSG& game() { return dynamic_cast<MiniGameScene&>(driver.game().platform().scenes.current()).game(); }

  void StartFromLogin() { ASSERT_TRUE(driver.Play("login\n click /mini-game\n wait-for 关卡")); }
  /// Walks towards `goal` until `done`, taking cards and reviving on the way.
  void Play(const std::function<Vec2()>& goal, const std::function<bool()>& done) {
    constexpr Vec2 kThumb{-300, -100};
    Pointer& pointer = driver.stage().pointer();
    for (int frames = 0; !done(); ++frames) {
      // The limit turns a goal that is out of reach into a failure naming the stage, rather than
      // an endless loop.
      ASSERT_LT(frames, 10 * 60 * kStepsASecond) << "stage " << game().data.Level;
      if (game().cardPanel()) {
        TakeCard();
      } else if (game().deathPanel()) {
        ASSERT_TRUE(driver.Play("wait 0.3\n click 复活"));
      } else {
        if (!game().steering) pointer.Press(kThumb);
        // The thumb's offset grows with the distance: from half a unit away it already equals mR.
        pointer.Move(kThumb + (goal() - game().field.player()) * Joystick::mR * 2.F);
        driver.Frame();
      }
    }
    pointer.Release(kThumb);
    driver.Frame();
  }
  /// A weapon card when there is one.
  void TakeCard() {
    const auto weapon = std::ranges::find(game().cards(), Card::Type::Weapon, &Card::type);
    driver.Wait(0.3);
    // With no weapon card, find gives the end; on a full panel its index equals kCards, and the
    // modulo turns that into card 0.
    driver.Click(fmt::format("/cards/{}", (weapon - game().cards().begin()) % RewardFun::kCards));
    driver.Click("领取");
  }
  std::function<Vec2()> Zone(ObjectKind kind) {
    // The zone must be in the field when this is called. Its position is copied then, so the goal
    // stays put even if the zones change.
    return [at = std::ranges::find(game().field.zones, kind, &SaveInfor::PropNum)->position()] { return at; };
  }

  TestGame driver{{}};
};

TEST_F(MiniGamePlayer, ClearsStagesBeatsABossDiesAndResumes) {
  StartFromLogin();
  ASSERT_TRUE(driver.Play(R"(
    expect-text /health/label "3 / 3"
    expect-text /experience/label "0.0 / 5"
    expect-shown /weapon-data
    expect-disabled /AllArm/1
    click 闪现
    expect 29s
    expect-disabled /SkillB/2)"));

  const auto gems = [&] { return game().field.gems.empty() ? Vec2{} : game().field.gems.front().position(); };
  const auto secondWeapon = [&] {
    // Counts down from the last weapon and stops at the fan at the latest, which a new game owns;
    // kFan thus means no second weapon yet.
    int weapon = kWeaponCount - 1;
    while (!game().data.Owns(weapon)) --weapon;
    return weapon;
  };
  Play(gems, [&] { return game().data.Level >= 2 && secondWeapon() != kFan && !game().paused(); });
  driver.Click(fmt::format("/AllArm/{}", secondWeapon()));
  EXPECT_EQ(game().data.UseArm, secondWeapon());

  // The strength and stages that an hour's play would bring.
  game().data.Arm[game().data.UseArm][kDamage] = 400;
  // The advance zone adds three stages, so one stay leads from 17 to 20, the stage that the boss
  // gate asks for.
  game().data.Level = 17;
  Play(Zone(ObjectKind::AdvanceZone), [&] { return game().data.Level >= 20; });
  Play(Zone(ObjectKind::BossGate), [&] { return game().bossFight(); });
  EXPECT_EQ(driver.game().platform().audio.music(), "field-boss");
  Play(
      [&] {
        return game().field.boss->position() + Vec2{1.6F, 0};
      },
      [&] { return game().bossReward().has_value(); });
  ASSERT_TRUE(
      driver.Play("wait 0.3\n click 领取奖励\n wait 0.3\n click 刷新\n expect-tip \"未开启 敬请期待\""));
  Play(gems, [&] { return !game().paused(); });
  EXPECT_EQ(game().data.BossLevel, 1);
  EXPECT_EQ(driver.game().platform().audio.music(), "field");

  driver.Click("/AllArm/0");
  const auto enemies = [&] {
    return game().field.enemies.empty() ? Vec2{} : game().field.enemies.front().position();
  };
  // The condition is asked before Play looks at the panels, so it stops at the death panel instead
  // of clicking 复活, but only once pending cards are taken.
  Play(enemies, [&] { return game().deathPanel() && !game().cardPanel(); });
  const SavedGame died = game().data;
  driver.Restart();
  StartFromLogin();
  EXPECT_EQ(game().data, died);
  ASSERT_TRUE(driver.Play("wait 0.3\n click 复活\n expect-hidden /DeathInter"));
  EXPECT_EQ(OpenSave(driver.game().platform().dataFolder).NowBlood, died.MaxBlood);
}

TEST_F(MiniGamePlayer, TheBadgeGivesItsCardsOneByOneAndGivingUpStartsAfresh) {
  StartFromLogin();
  game().data.Grade = 100;
  // The first levels cost 5 and then 10, so 15 pays for exactly two, which at grade 100 wait in
  // the badge instead of opening the panel.
  game().ReceiveEX(15);
  ASSERT_TRUE(driver.Play(R"(
    wait 0.1
    expect-text /GradeThan/count 2
    click /GradeThan
    wait 0.3
    click 领取
    wait 1.5
    click 领取
    wait 1.5
    expect 请先选择一个奖励)"));
  // The two clicks without a choice must not have used up a card: after this one the badge still
  // counts 1.
  TakeCard();
  ASSERT_TRUE(driver.Play("expect-text /GradeThan/count 1\n click /GradeThan"));
  TakeCard();
  ASSERT_TRUE(driver.Play("expect-hidden /GradeThan"));

  while (!game().deathPanel()) game().EnemyAttack();
  ASSERT_TRUE(driver.Play("wait 0.3\n click 结束游戏\n expect-text /grade 0\n expect-hidden /DeathInter"));
  EXPECT_EQ(OpenSave(driver.game().platform().dataFolder), SavedGame());
}

TEST_F(MiniGamePlayer, EachBossAppearsAloneAndAttacksOnScreen) {
  StartFromLogin();
  game().data.Level = 60;
  game().data.NowBlood = game().data.MaxBlood = 100;
  Node& puppets = driver.stage().root().Get("world/boss");
  for (int boss = 0; boss < kBossKinds; ++boss) {
    game().data.BossLevel = boss;
    game().BossInforShow();
    driver.Wait(6);
    // All puppets are checked in each round, so one left over from the previous boss would show
    // up.
    for (int other = 0; other < kBossKinds; ++other) EXPECT_EQ(puppets.Child(other).active(), other == boss);
    game().BossInforClose();
  }
}

TEST_F(MiniGamePlayer, APressJustBeforeTheGameClosesIsSaved) {
  StartFromLogin();
  game().data.Arm[kDisc] = {1, 300, 1, 1, 0};
  driver.Frame();
  const Vec2 key = driver.Locate("/AllArm/2");
  // No frame runs between the press and the restart, so the choice cannot rely on a later frame to
  // be saved.
  driver.stage().pointer().Press(key);
  driver.stage().pointer().Release(key);
  ASSERT_EQ(game().data.UseArm, kDisc);
  driver.Restart();
  StartFromLogin();
  EXPECT_EQ(game().data.UseArm, kDisc);
}

TEST_F(MiniGamePlayer, WithoutItsPicturesItSaysSoAndTurnsBack) {
  // Jumping past the login leaves the scene without its pictures; the message has to go away and
  // the way through the login has to work afterwards.
  driver.JumpTo(SceneId::Main3);
  ASSERT_TRUE(driver.Play("expect 资源加载中请稍等...\n wait 3\n expect-not 资源加载中请稍等..."));
  StartFromLogin();
}

}  // namespace
}  // namespace veyloran::minigame
