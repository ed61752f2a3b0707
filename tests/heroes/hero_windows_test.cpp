/*
 * Drives the game through short scripts and checks what its hero windows show. Each test makes a
 * TestGame of its own and plays "enter" before anything else. Heroes and stores are then changed
 * either directly through the game object or by script commands such as grant and set. The clicks
 * that open a window come after the change, so the window is built from the new values.
 */
#include "heroes/runes/rune_rules.h"
#include "hub/general_class.h"
#include "support/test_game.h"

namespace veyloran::heroes {
namespace {

TEST(HeroWindows, ACardsFrameFollowsTheStarsDownAsWellAsUp) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  // The order matters: 11 stars show the frame, and the last step drops to 1 to see that it is
  // hidden again. The closing "back" leaves the window, so the next round has to open it afresh.
  for (const auto& [stars, frame] : {std::pair{10, "hidden"}, {11, "shown"}, {1, "hidden"}}) {
    game.hub().AllCT({0, 0}).RoleStar = stars;
    EXPECT_TRUE(game.Play(fmt::format("click 人物\n expect-{} /cards/0/frames/grand\n back", frame)))
        << stars;
  }
}

TEST(HeroWindows, AHeroAtTheTopOfEveryGrowthReadsSo) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  CharacterData& hero = game.hub().AllCT({0, 0});
  hero.Grade = 200;
  hero.Talent = 18;
  // Ten finished awakenings leave no further one, yet the challenge window reads stage 11, one
  // past the last; the second press on the challenge is then refused with a tip.
  hero.RoleAwakenType.assign(10, 1);
  EXPECT_TRUE(game.Play(R"(
      click 人物
      click 冒险者
      expect-text /name-line/title "冒险者+18 Lv.200"
      expect "0 / 0"
      click 天赋
      expect-text /slots/0/gain 天赋已满
      expect-text /slots/3/gain 天赋已满
      click 一键训练
      expect-tip 天赋已满
      click 觉醒
      expect 10.防御加成+10%
      back
      back
      set MainCont0/AllLineup/NO11 0_0*-1*-1*-1*-1*-1
      open B12
      click 选择人物
      click 冒险者
      click 确定
      expect-text /stage 11阶
      click 挑战
      click 挑战
      expect-tip 已全部觉醒完毕)"));
}

// What these have staged or listed holds only for the hero and the store that they were opened for.
TEST(HeroWindows, NoKeyBeneathAPopupCanBeReached) {
  const std::string hero = "click 人物\n click 冒险者\n";
  const struct {
    std::string toWindow;
    const char *toPopup, *key;
  } cases[]{
      {hero, "click 皮肤", "/next"},
      {hero, "click 羁绊", "/own-title/back"},
      {hero + "click 装备", "click 武器", "/previous"},
      {hero + "click 装备", "click 武器", "/tabs/0"},
      {hero + "click 神器\n back\n click 装备", "click 武器", "/ReturnKey/back"},
      {"click 装备", "click /pieces/0", "/ReturnKey/back"},
      {"click 装备", "click 熔炼", "/ReturnKey/back"},
      {"click 装备\n click 重置", "click 一键重置", "/smelt"},
      {"open B12", "click 选择人物\n click 冒险者\n click 确定", "/choose"},
  };
  for (const auto& [toWindow, toPopup, key] : cases) {
    SCOPED_TRACE(fmt::format("{} under {}", key, toPopup));
    TestGame game;
    ASSERT_TRUE(game.Play("enter\n grant 6_0_0_0*1\n set MainCont5/Awaken/Complete0 0\n" + toWindow));
    // The key must be found before the popup opens. Otherwise the failing locate below would also
    // pass for a path that never existed.
    ASSERT_TRUE(game.Play(fmt::format("locate {}\n {}", key, toPopup)));
    EXPECT_FALSE(game.Play(fmt::format("locate {}", key)));
  }
}

TEST(HeroWindows, StoresFilledPastTheirLimitsAreListedAndWorkedOn) {
  TestGame game;
  // Grants go past both limits. Confirming the smelting of 600 chosen pieces lowers the count by
  // 99, to 501, and fusing five runes into one turns 360 into 360 - 5 + 1 = 356.
  ASSERT_TRUE(game.Play(R"(
      enter
      grant 6_0_0_0*600%7_0_0*360
      click 装备
      expect-text /held "600 / 500"
      click 熔炼
      click 绿色
      expect "已选 600 / 600"
      click /smelting-list/confirm
      back
      expect-text /held "501 / 500"
      open A16
      expect-text /held "360 / 300"
      click /cards/0/put-in
      click /cards/1/put-in
      click /cards/2/put-in
      click /cards/3/put-in
      click /cards/4/put-in
      click 合成
      expect-text /held "356 / 300"
      expect-saved)"));
}

TEST(HeroWindows, EveryLineOfARuneEndsWithItsBreak) {
  TestGame game;
  ASSERT_TRUE(game.Play("enter"));
  const StorePosition at = *game.data().AllRune.Add(
      {.grade = 1, .attributes = {{Attribute::Attack, 1500}, {Attribute::SpeedPercent, 3}}});
  ASSERT_TRUE(SendRuneEQ(game.hub(), {0, 0}, at));
  ASSERT_TRUE(game.Play("click 人物\n click 冒险者\n click 符文"));
  const auto texts = game.Texts();
  // The path is matched by its end, so the test does not depend on where the window hangs in the
  // tree.
  const auto shown = std::ranges::find_if(
      texts, [](const drive::Driver::Line& line) { return line.path.ends_with("/slots/0/lines"); });
  ASSERT_NE(shown, texts.end());
  EXPECT_EQ(shown->text, "攻击力 +1500\n速度加成 +3%\n");
}

}  // namespace
}  // namespace veyloran::heroes
