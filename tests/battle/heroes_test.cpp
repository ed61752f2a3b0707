/*
 * Checks the heroes' own skills, the bonuses applied before the first round and the answers of
 * suits to a blow, mostly as exact HP or stats. Cast puts a hero on A0, forces its action and
 * plays one turn, while start bonuses go through LineUpType or StartReady, which change fighters
 * already on the field. The suit tests share a fixture that dresses E1 once and can then strike it
 * repeatedly, so HP, shields and a spent second life carry over between strikes.
 */
#include "battle/field.h"
#include "battle/rules/actor.h"
#include "battle/rules/events.h"
#include "battle/rules/rounds.h"
#include "battle/rules/start_bonuses.h"

namespace veyloran::battle {
namespace {

using enum Stat;
using testing::ElementsAre;

// Full energy brings the ultimate; without it the first draw decides, 100 giving the skill and 0
// the normal attack. Later draws are 0, so blows land. Script restarts the count, so afflictions
// made before the call do not use up that draw.
void Cast(Field& field, HeroId hero, Action action) {
  field[A0].hero = hero;
  field[A0].energy = action == Action::Ultimate ? kFullEnergy : 0;
  field.dice.Script({action == Action::Skill ? 100 : 0});
  RoleSkinSwitch(field.battle, A0);
  RDLoop(field.battle);
}

TEST(BattleHeroes, FactorsThatDependOnTheTargets) {
  struct Case {
    HeroId hero;
    Action action;
    std::optional<Wound> wound;
    double damage;  ///< To E0, the only one standing, at half HP beside two fallen.
  };
  const Case cases[] = {
      {{0, 14}, Action::Ultimate, Wound::Burn, 2299},  {{0, 14}, Action::Ultimate, Wound::Bleed, 2049},
      {{0, 24}, Action::Ultimate, Wound::Bleed, 2149}, {{0, 24}, Action::Ultimate, std::nullopt, 1650},
      {{0, 25}, Action::Skill, Wound::Poison, 1800},   {{0, 25}, Action::Ultimate, std::nullopt, 1370},
      {{1, 1}, Action::Normal, std::nullopt, 1300},    {{1, 2}, Action::Skill, Wound::Burn, 2599},
      {{1, 2}, Action::Ultimate, std::nullopt, 1949},  {{1, 4}, Action::Skill, std::nullopt, 2300},
      {{1, 4}, Action::Ultimate, Wound::Bleed, 1399},
  };
  for (const auto& [hero, action, wound, damage] : cases) {
    Field field{A0, E0, E1, E2};
    field[E0].hp = 5000;
    field[E1].hp = field[E2].hp = 0;
    // The wound is there to be noticed, not to bite, as no round ends. A blow costs 1000 x factor
    // - 200, so a loss of 1800 stands for a total factor of 2.
    if (wound) Actor(field.battle, A0).Afflict({E0}, kCertain, {Inflict(*wound, 30, 2)});
    Cast(field, hero, action);
    EXPECT_EQ(5000 - field[E0].hp, damage) << hero.ToString();
  }
}

TEST(BattleHeroes, TheArchersCritsBindTheSeatsTheyStruck) {
  // The occupied seats have gaps, so a target's place in the list differs from its slot: the bound
  // E3 comes second but has slot 3.
  Field field{A0, E1, E3, E4};
  field[A0].hero = HeroId{1, 4};
  field[A0].energy = kFullEnergy;
  field[A0].stats[CritRate] = 50;
  field.dice.Script({0, 0, 0, 99, 0, 99, 99, 99, 99});
  RoleSkinSwitch(field.battle, A0);
  EXPECT_EQ(field[E1].negatives.size() + field[E4].negatives.size(), 0u);
  ASSERT_EQ(field[E3].negatives.size(), 1u);
  EXPECT_EQ(field[E3].negatives[0].harm, Harm::Control);
}

TEST(BattleHeroes, TheConsortHealsTheLivingAndRaisesTheFallen) {
  Field field{A0, A1, A2, E0};
  field[A1].hp = 0;
  field[A2].hp = 100;
  Cast(field, {1, 0}, Action::Ultimate);
  ASSERT_EQ(field.steps.size(), 2u);
  EXPECT_EQ(field.steps[0].turn.targets, Targets{A1});
  EXPECT_EQ(field.steps[0].turn.healed, (Targets{A0, A2}));
  // The revival is a step of its own, so A1 still lies at 0 here. It then gets the same 1200 that
  // the heal adds to A2's 100.
  EXPECT_EQ(field.steps[0].after[A1].hp, 0);
  EXPECT_EQ(field.steps[1].kind, StepKind::Revivals);
  EXPECT_EQ(field[A1].hp, 1200);
  EXPECT_EQ(field[A2].hp, 1300);
}

TEST(BattleHeroes, TheEmpressKeepsHerUltimateForTwoMoreRounds) {
  Field field;
  field[A0].hero = HeroId{1, 3};
  field[A0].energy = kFullEnergy;
  for (; field.battle.RoundNum <= 4; ++field.battle.RoundNum) {
    RoleSkinSwitch(field.battle, A0);
    RounEndAllEvent(field.battle);
  }
  // Round 1 spends the full energy, rounds 2 and 3 are the two more, and round 4 is an ordinary
  // action again.
  EXPECT_THAT(field.streams.skill.entries, ElementsAre(1, 1, 1, 0));
}

TEST(BattleHeroes, ASkillOnOneselfIsPerformedWithoutTargets) {
  Field field;
  Cast(field, {0, 22}, Action::Skill);
  EXPECT_TRUE(field.steps[0].turn.performs);
  EXPECT_TRUE(field.steps[0].turn.targets.empty());
  EXPECT_EQ(field.steps[0].cues.size(), 2u);
  EXPECT_TRUE(field.streams.target.entries.empty());
}

TEST(BattleStart, SpiritTalentsSuitsAndPassivesApplyInThatOrder) {
  Field field{A0, A1, E0};
  BattleSetup setup;
  setup.OECSInfor[Side::Own] = {1, {0, 10, 2, 3}};
  field[A0].hero = HeroId{0, 6};  // A tank; the side's attack and defence rise by 10 %.
  setup.fighters[A0].talent = 10;
  // A suit's number is its quality times 16 plus its effect, here quality 1 and effect 15.
  setup.fighters[A0].suit = 16 + 15;
  field[A1].hero = HeroId{0, 13};  // Lowers the enemy's crit resistance by 10.
  setup.fighters[A1].talent = 3;
  field[E0].hero = HeroId{0, 0};  // A warrior.
  setup.fighters[E0].talent = 7;
  LineUpType(field.battle, setup, LineUp::Arena);

  EXPECT_NEAR(field[A0].hp, 10000 + 2000 + 600, 1e-3);
  // The last 100 is the tank's 10 %, taken of the base attack of 1000 and not of the 1282 reached
  // by then.
  EXPECT_NEAR(field[A0].stats[Attack], 1000 + 30 + 252 + 100, 1e-3);
  EXPECT_EQ(field[A0].stats[Lifesteal], 3);
  EXPECT_EQ(field[A1].stats[DamageReduction], 8 + 4.5);
  EXPECT_EQ(field[A0].energy, 60);
  EXPECT_EQ(field[A1].energy, 0);
  EXPECT_EQ(field[E0].stats[CritResistance], 4.5);
  EXPECT_EQ(field[E0].stats[TrueDamage], 1.5);
}

TEST(BattleStart, TheLineUpDecidesWhatTheEnemyGets) {
  for (auto [lineUp, attack] :
       {std::pair{LineUp::Chase, 1000}, {LineUp::Awakening, 1300}, {LineUp::WeeklyDuel3, 1330}}) {
    Field field;
    BattleSetup setup;
    setup.fighters[E0].talent = 2;
    LineUpType(field.battle, setup, lineUp);
    EXPECT_NEAR(field[E0].stats[Attack], attack, 1e-3);
  }
}

TEST(BattleStart, YayaGrowsWithHerEnemiesResistsForFiveRoundsAndRegenerates) {
  Field field{A0, E0, E1, E2};
  field[A0].hero = HeroId{1, 5};
  StartReady(field.battle, Side::Own);
  EXPECT_NEAR(field[A0].hp, 13000, 1e-3);
  field[A0].hp = 1000;
  RounStartAllEvent(field.battle);
  EXPECT_EQ(field[A0].hp, 2950);
  for (int round : {4, 5}) {
    // Setting the number by hand skips ahead; the resistance outlasts the end of round 4 and goes
    // with that of round 5.
    field.battle.RoundNum = round;
    RounEndAllEvent(field.battle);
    EXPECT_EQ(field[A0].stats[EffectResistance], round == 4 ? 500 : 0);
  }
}

/// E1 wears a suit of quality 1 and is struck by A0.
struct BattleSuits : testing::Test {
  void Wear(int effect) {
    BattleSetup setup;
    setup.fighters[A0].suit = -1;
    setup.fighters[E1].suit = 16 + effect;
    field[A0].hero = field[E1].hero = HeroId{0, 19};
    LineUpType(field.battle, setup, LineUp::Arena);
  }
  // The script covers the hit, the crit and the suit's own draw. BeAttackEventInf lets the suit
  // answer, so it must follow the blow, and RDLoop then settles a death.
  void Strike(float factor, int suitDraw = 0) {
    field.dice.Script({0, 0, suitDraw});
    Actor(field.battle, A0).Hit({E1}, factor);
    BeAttackEventInf(field.battle);
    RDLoop(field.battle);
  }

  Field field{A0, E1};
};

TEST_F(BattleSuits, ThornsHurtTheAttackerButNotFromTheGrave) {
  Wear(4);
  Strike(1);
  EXPECT_EQ(field[A0].hp, 10000 - 151);
  Strike(99);
  EXPECT_EQ(field[A0].hp, 10000 - 151);
}

TEST_F(BattleSuits, TheStunLandsOnTheAttacker) {
  Wear(7);
  Strike(1, 20);
  EXPECT_TRUE(field[A0].negatives.empty());
  Strike(1, 19);
  EXPECT_EQ(field[A0].negatives.size(), 1u);
}

TEST_F(BattleSuits, TheShieldHasItsChanceAndItsAmount) {
  Wear(8);
  field[E1].shield = {.end = 3, .amount = 1000};
  Strike(1, 30);
  EXPECT_EQ(field[E1].shield.amount, 200);
  // The blow of 800 eats the remaining 200 before the suit answers, so the 40 left come from the
  // suit alone.
  Strike(1, 29);
  EXPECT_EQ(field[E1].shield.amount, 40);
}

TEST_F(BattleSuits, TheSecondLifeComesOnceWithAShareOfMaxHpAndFullAttack) {
  Wear(11);
  Strike(99);
  // The second life starts with a fifth of the 10000 max HP.
  EXPECT_EQ(field[E1].hp, 2000);
  EXPECT_EQ(field[E1].stats[Attack], 1000);
  Strike(99);
  EXPECT_EQ(field[E1].hp, 0);
}

TEST_F(BattleSuits, TheCleanseTakesAllThatCanBeDispelled) {
  Wear(12);
  Actor(field.battle, A0)
      .Afflict({E1}, kCertain, {Lower(Hit, 5, 2), Undispellable(Lower(Dodge, 5, 2)), Hold(Control::Stun, 2)});
  Strike(1, 4);
  // One successful draw clears the lowered hit and the stun together.
  EXPECT_EQ(field[E1].negatives.size(), 1u);
}

}  // namespace
}  // namespace veyloran::battle
