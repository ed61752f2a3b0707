// Random sequences of everything that can be done to heroes, and what must hold after each step.

#include <set>

#include "heroes/awakening/awakening_rules.h"
#include "heroes/bonds/bond_rules.h"
#include "heroes/levels/level_rules.h"
#include "heroes/skins/skin_rules.h"
#include "heroes/stars/star_rules.h"
#include "heroes/sword_heart/sword_heart_rules.h"
#include "heroes/talents/talent_rules.h"
#include "hub/rules/hero_growth.h"
#include "support/test_player.h"

namespace veyloran::heroes {
namespace {

/// What an action is tried on: the player, one of the owned heroes, and dice for its other choices.
struct Turn {
  TestPlayer& player;
  HeroId hero;
  Random& dice;
};

struct RandomAction {
  const char* name;
  /// False when it was refused.
  bool (*attempt)(Turn);
};

bool Done(const auto& outcome) { return static_cast<bool>(outcome); }

/// A little of whatever the actions spend, so that they are sometimes refused and sometimes not.
bool Supply(Turn turn) {
  PropList supplies{{props::kGold, turn.dice.Next(600000)},
                    {props::kPlayerExperience, turn.dice.Next(60000)},
                    {PropId::Fragment(turn.hero), turn.dice.Next(90)},
                    {PropId::Hero(kAllHeroes[turn.dice.Next(4) * 9]), 1},
                    {PropId::Skin(turn.hero, 2), 1},
                    {props::HeroFood(turn.dice.Next(4)), turn.dice.Next(9)},
                    {props::kSuppressJade, turn.dice.Next(2)},
                    AwakeningPrice(turn.dice.Next(kAwakeningChoices))};
  for (int gem = 0; gem < 12; ++gem) supplies.Add(props::TalentGem(gem, 0), turn.dice.Next(300));
  turn.player.SaveAllXml(supplies, GrantType::WithHeroes);
  return true;
}

bool WinAwakening(Turn turn) {
  if (!CanChallengeAwakening(turn.player.data, turn.hero)) return false;
  ReceiveAwakenChall(turn.player, turn.hero, true);
  return true;
}

const RandomAction kActions[]{
    {"supply", Supply},
    {"level", [](Turn turn) { return Done(CardRoleUpGrade(turn.player, turn.hero, turn.dice.Next(1, 6))); }},
    {"star", [](Turn turn) { return Done(CardRoleUpStar(turn.player, turn.hero)); }},
    {"train", [](Turn turn) { return Done(TalentTraining(turn.player, turn.hero)); }},
    {"advance", [](Turn turn) { return Done(TalentUpGrade(turn.player, turn.hero)); }},
    {"skin",
     [](Turn turn) {
       return Done(ReceiveSSkin(turn.player, {turn.hero, turn.dice.Next(kSkinCount)}));
     }},
    {"bond", [](Turn turn) { return Done(CardRoleFetters(turn.player, turn.dice.Next(2))); }},
    {"sword heart", [](Turn turn) { return Done(BreeWUpGrade(turn.player)); }},
    {"suppress", [](Turn turn) { return Done(SendAwakenSuppress(turn.player, turn.hero)); }},
    {"win awakening", WinAwakening},
    {"awaken",
     [](Turn turn) { return Done(SendAwakenAS(turn.player, turn.hero, turn.dice.Next(kAwakeningChoices))); }},
};

void ExpectNoNegativeCount(const MainDataSave& data) {
  for (const PropClass kind : {PropClass::Currency, PropClass::Item, PropClass::Material}) {
    for (int row = 0; row < std::ssize(PropTypeN[0]) && Player::PropTypeNum(kind, row) > 0; ++row)
      EXPECT_GE(std::ranges::min(data.AllPropN.Row(kind, row)), 0);
  }
}

void ExpectPowerAddsUp(const MainDataSave& data) {
  double sum = 0;
  for (const HeroId hero : data.OwnedHeroes()) sum += data.Hero(hero).CombatValue2;
  EXPECT_NEAR(data.MaxCombateValue2, sum, 0.01);
}

TEST(HeroRandomActions, KeepTheRecordSoundAndSaved) {
  constexpr int kSeeds = 2;
  constexpr int kSteps = 400;
  std::set<std::string> succeeded;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    TestPlayer player(kTestMorning, seed);
    Random dice(seed);
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
      const RandomAction& action = kActions[dice.Next(std::ssize(kActions))];
      const std::vector<HeroId> owned = player.data.OwnedHeroes();
      SCOPED_TRACE(fmt::format("seed {}, step {}: {}", seed, step, action.name));

      const MainDataSave before = player.data;
      if (!action.attempt({player, owned[dice.Next(std::ssize(owned))], dice})) {
        EXPECT_TRUE(player.data == before) << "a refusal changed the record";
        continue;
      }
      succeeded.insert(action.name);
      ExpectNoNegativeCount(player.data);
      ExpectPowerAddsUp(player.data);
      EXPECT_TRUE(player.IsSaved());
    }
  }
  for (const RandomAction& action : kActions)
    EXPECT_TRUE(succeeded.contains(action.name)) << action.name << " never ran";
}

}  // namespace
}  // namespace veyloran::heroes
