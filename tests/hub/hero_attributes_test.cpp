/*
 * Checks how attributes turn into a hero's combat value and how account-wide bonuses and rune
 * rolls feed into them. AllRoleAttri0 adds a list of attributes to one hero and returns the new
 * value, and the account's total has to follow. Rates are taken of the base, and their yield is
 * stored beside them so that it can be removed again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/rules/account_bonuses.h"
#include "hub/rules/rune_rolls.h"
#include "support/scripted_random.h"
#include "support/test_player.h"

namespace veyloran {
namespace {

using enum Attribute;
using testing::ElementsAre;

constexpr HeroId kStarter{0, 0};
constexpr HeroId kWarrior{0, 4};

TEST(HeroAttributes, ANewHeroIsWorthItsBaseAttributes) {
  TestPlayer player;
  player.Give("8_0_4*1");
  EXPECT_EQ(player.AllCT(kWarrior).CombatValue(), 284900);
  // The account already owns the starter, worth 272200, so the new hero is added to that.
  EXPECT_EQ(player.data.MaxCombateValue(), 272200 + 284900);
}

TEST(HeroAttributes, PercentagesAreTakenOfTheBaseAndCanBeTakenBack) {
  TestPlayer player;
  const CharacterData before = player.AllCT(kStarter);
  // Ten percent of the base attack gives 81, so the bonus is 181, and each point is worth 5: 500 +
  // 405. Fifty percent speed gives 55 points, worth 1000 each.
  EXPECT_EQ(player.AllRoleAttri0(kStarter,
                                 {{Attack, 100}, {AttackPercent, 10}, {CritDamage, 10}, {SpeedPercent, 50}}),
            272200 + 500 + 405 + 10000 + 55000);
  const CharacterData& hero = player.AllCT(kStarter);
  EXPECT_EQ(hero.AllBonusAttribute[Attack], 181);
  EXPECT_THAT(hero.AllPerPlus, ElementsAre(10, 0, 0, 50));
  EXPECT_THAT(hero.AllPerAttr, ElementsAre(81, 0, 0, 55));
  player.RoleXml(kStarter);
  EXPECT_TRUE(player.IsSaved());

  player.AllRoleAttri0(kStarter,
                       {{Attack, -100}, {AttackPercent, -10}, {CritDamage, -10}, {SpeedPercent, -50}});
  EXPECT_EQ(hero, before);
  // The result is beyond the range of 32 bits, so neither the hero's value nor the total may be
  // narrowed to an int.
  EXPECT_EQ(player.CMValue(kStarter, Dodge, 5e6), 5'000'272'200);
  EXPECT_EQ(player.data.MaxCombateValue(), 5'000'272'200);
}

TEST(HeroAttributes, ALaterHeroGetsWhatTheAccountHasEarned) {
  TestPlayer player;
  MainDataSave& data = player.data;
  data.RoleFetters = 9;                         // 5 of each rate up to damage increase, 10 % attack
  data.MainTaskLevel = 4;                       // 6000 attack, 4000 defence, 4500 HP
  data.BreeWGrade = 2;                          // 10, 10, 20
  data.BadgeGrade[9] = 3;                       // 20 accuracy, 1600 HP, 4 % HP
  data.StarGrade[1] = 5;                        // 20 % defence
  player.Give("8_0_4*1%5_10*1%5_14*1%5_15*1");  // 5 speed, 10 % speed, 5 crit rate

  // Health is 4500 + 20 + 1600 = 6120, plus 78 from the 4 % rate. Speed is 5 plus 11 from the 10 %
  // rate.
  EXPECT_THAT(player.AllCT(kWarrior).AllBonusAttribute,
              ElementsAre(6010 + 81, 4010 + 78, 6120 + 78, 10, 5, 5, 5, 5, 25, 5, 5, 5, 0, 5 + 11));
  // The earlier fields were written straight into the record and so never reached the starter, who
  // shows just the items given last.
  EXPECT_THAT(player.AllCT(kStarter).AllBonusAttribute,
              ElementsAre(0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16));
  EXPECT_EQ(ChapterBonus(12).size(), 8U);
}

TEST(HeroAttributes, RunesRollATypeAndThenAValueOfTheirGradesBand) {
  // The numbers are used in pairs, a type and then a value: 1 and 0 give a crit rate of 5, and 1
  // and 25 give 7.5. The last argument asks for one line at 0, four at 5 and none at -1.
  ScriptedRandom dice({1, 2400, 0, 2490, 1, 0, 6, 49, 1, 25});
  EXPECT_EQ(RuneAttri(dice, 1, 0), (AttributeList{{Hp, 3000}}));
  EXPECT_EQ(RuneAttri(dice, 0, 5),
            (AttributeList{{Attack, 7500}, {CritRate, 5}, {SpeedPercent, 15}, {CritRate, 7.5F}}));
  EXPECT_TRUE(RuneAttri(dice, 0, -1).empty());
}

}  // namespace
}  // namespace veyloran
