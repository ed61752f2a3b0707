/*
 * Checks which cards the mini-game offers and what taking them does to the SavedGame. SwitchRward2
 * draws a card by the state of the game and RewardSwitch0 applies it to the same game, so a take
 * can change the next offer. The broad checks use seeded random numbers, the exact ones a list of
 * dice that leads to one known card.
 */
#include <gtest/gtest.h>

#include "minigame/rules/reward_fun.h"
#include "support/scripted_random.h"

namespace veyloran::minigame {
namespace {

// Draws without taking, so the offer stays the same throughout; 3000 draws leave next to no chance
// that one of at most 27 names is missed.
std::set<std::string> NamesOnOffer(SavedGame& game) {
  Random random(1);
  RewardFun rewards(game, random);
  std::set<std::string> names;
  for (int i = 0; i < 3000; ++i) names.insert(rewards.SwitchRward2().NameR);
  return names;
}

/// Draws one card with those dice and takes it.
Card Take(SavedGame& game, std::deque<int> draws) {
  ScriptedRandom random(std::move(draws));
  RewardFun rewards(game, random);
  Card card = rewards.SwitchRward2();
  rewards.RewardSwitch0(card);
  return card;
}

TEST(MiniGameCards, OffersNarrowToTheUncappedAsCardsAreTaken) {
  SavedGame game;
  std::set<std::string> uncapped{"乾坤扇伤害", "轩辕剑伤害", "盘古斧伤害", "东皇钟伤害", "水晶杖伤害",
                                 "昆仑镜伤害", "增肌",       "回春",       "增加经验"};
  std::set<std::string> atFirst{"乾坤扇范围", "乾坤扇数量", "乾坤扇间隔", "乾坤扇弧度", "轩辕剑范围",
                                "轩辕剑间隔", "盘古斧范围", "东皇钟范围", "水晶杖范围", "水晶杖数量",
                                "昆仑镜范围", "紫金铃范围", "芭蕉扇击飞", "闪现距离",   "六菱甲范围",
                                "加速",       "经验加速",   "经验范围"};
  atFirst.insert(uncapped.begin(), uncapped.end());
  EXPECT_EQ(NamesOnOffer(game), atFirst);

  Random random(2);
  RewardFun rewards(game, random);
  for (int i = 0; i < 20000; ++i) rewards.RewardSwitch0(rewards.SwitchRward2());
  EXPECT_EQ(NamesOnOffer(game), uncapped);
  EXPECT_EQ(game.Arm[kBlades][kInterval], 500);
  EXPECT_NEAR(game.Arm[kStrike][kInterval], 0.095, 0.006);
  EXPECT_EQ(game.Sill[kGust][kPower], 1000);
  EXPECT_NEAR(game.Sill[kGust][kSize], 2.005, 0.006);
}

TEST(MiniGameCards, AFirstCardGivesItsWeaponOrTheShieldAndThenItsStep) {
  SavedGame game;
  EXPECT_EQ(Take(game, {0, kCrystals, 2}).ContR, "增加水晶杖的数量");
  // The row was empty before: one take both hands over the weapon and applies the card's own step.
  EXPECT_EQ(game.Arm[kCrystals], (Row{1, 200, 4, 1, 0}));
  Take(game, {1, 3});
  EXPECT_EQ(game.Hood, (Row{0.2F, 125, 0, 0, 0}));
  Take(game, {1, 0});
  EXPECT_EQ(Take(game, {1, 0}).Tips, "紫金铃的当前范围: 155");
}

TEST(MiniGameCards, BuffsAreSettledWhenDrawn) {
  SavedGame game{.NowBlood = 2};
  Take(game, {2, 0, 1});
  // The first card lifts MaxBlood from 3 to 5 and leaves NowBlood at 2; the second then fills it
  // to the new maximum.
  EXPECT_EQ(std::pair(game.NowBlood, game.MaxBlood), std::pair(2.F, 5.F));
  Take(game, {2, 1});
  EXPECT_EQ(game.NowBlood, 5);
  Take(game, {2, 3, 60});
  EXPECT_EQ(Take(game, {2, 3, 59}).Tips, "当前速度: 4");
  EXPECT_EQ(game.PlayerSpeed, 4.2F);
}

}  // namespace
}  // namespace veyloran::minigame
