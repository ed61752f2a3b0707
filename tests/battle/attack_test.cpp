/*
 * Pins down the battle rules for rolls, targets, damage, shields and healing, down to rounding and
 * the order of random draws. Each test sets up a Field with chosen units, calls a rule on its
 * battle state, and reads the result from units, streams and cues. Scripted dice hand out given
 * numbers and record the bound of each draw, so a test can fix an outcome and also prove that a
 * draw was or was not made. Unless changed, units here have 10000 HP and an attack of 1000.
 */
#include "battle/rules/attack.h"

#include "battle/field.h"
#include "battle/rules/healing.h"
#include "battle/rules/protection.h"
#include "battle/rules/rolls.h"
#include "battle/rules/targeting.h"

namespace veyloran::battle {
namespace {

using enum Stat;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(BattleRolls, AreRatiosWithTheirOwnBounds) {
  struct Case {
    // The bound is the range the die is asked for; firstFailure is the lowest number that no
    // longer succeeds. For NegativeHit0 it is the chance of 50 plus the EffectHit of 20, so 69
    // succeeds and 70 fails; for 2.5 it is 3, as 2 is still below.
    int bound, firstFailure;
    bool (*roll)(BattleState&);
  };
  const Case cases[] = {
      {110, 100, [](BattleState& b) { return IsHitPlayer(b, 100, 20); }},
      {195, 150, [](BattleState& b) { return IsHitPlayer(b, 150, 90); }},
      {160, 100, [](BattleState& b) { return IsHitPlayer(b, 100, 60); }},
      {84, 30, [](BattleState& b) { return IsCriPlayer(b, 30, 20); }},
      {90, 30, [](BattleState& b) { return IsCriPlayer(b, 30, 60); }},
      {100, 3, [](BattleState& b) { return NegativeHit2(b, 2.5f); }},
      {100, 30, [](BattleState& b) { return IsCriPlayer2(b, 30); }},
      {125, 70, [](BattleState& b) { return NegativeHit0(b, A0, E0, 50); }},
      {155, 70, [](BattleState& b) { return NegativeHit0(b, A0, E1, 50); }},
  };
  for (const auto& [bound, firstFailure, roll] : cases) {
    Field field{A0, E0, E1};
    field[A0].stats[EffectHit] = 20;
    field[E0].stats[EffectResistance] = 10;
    field[E1].stats[EffectResistance] = 60;
    field.dice.Script({firstFailure - 1, firstFailure});
    EXPECT_TRUE(roll(field.battle)) << bound;
    EXPECT_FALSE(roll(field.battle)) << bound;
    EXPECT_THAT(field.dice.bounds, ElementsAre(bound, bound));
  }
}

TEST(BattleRolls, CertainOutcomesAreRecordedWithoutADraw) {
  Field field;
  EXPECT_TRUE(NegativeHit0(field.battle, A0, E0, kCertain));
  EXPECT_EQ(SkillLaunch(field.battle, 60, Action::Ultimate), Action::Ultimate);
  EXPECT_THAT(field.dice.bounds, IsEmpty());
  // The forced ultimate above has already recorded a 1 without a draw. Of these two draws 99 is
  // recorded as 0 and 100 as 2, which gives 1, 0, 2.
  field.dice.Script({99, 100});
  SkillLaunch(field.battle, 60, std::nullopt);
  SkillLaunch(field.battle, 60, std::nullopt);
  EXPECT_THAT(field.streams.effect.entries, ElementsAre(1));
  EXPECT_THAT(field.streams.skill.entries, ElementsAre(1, 0, 2));
}

TEST(BattleTargets, RulesOrderAndBreakTies) {
  Field field{E0, E1, E2, E3};
  // E0 is dead and E1 ties with E3. Among equals the lowest rank takes the first and the highest
  // rank the last, hence E3 for the equal attacks. Asking for as many as are alive, or more, needs
  // no draw.
  field[E0].hp = 0;
  field[E1].hp = field[E3].hp = 500;
  const auto chosen = [&](TargetRule rule) { return AllAttack(field.battle, rule); };
  EXPECT_EQ(chosen(AttriPosition(Side::Enemy, 1)), Targets{E1});
  EXPECT_EQ(chosen(MaxAndMin(Side::Enemy, 2, Rank::Lowest, MaxHp)), (Targets{E1, E3}));
  EXPECT_EQ(chosen(MaxAndMin(Side::Enemy, 1, Rank::Highest, Attack)), Targets{E3});
  EXPECT_EQ(chosen(RandomEnemy(Side::Enemy, 3)), (Targets{E1, E2, E3}));
  EXPECT_EQ(chosen(RandomEnemy(Side::Own, 1)), Targets{});
  chosen(RandomEnemy2(Side::Enemy, 5));
  EXPECT_EQ(field.streams.target.entries.back(), (TargetChoice{{E0}, Targets{E1, E2, E3}}));
  EXPECT_THAT(field.dice.bounds, IsEmpty());

  // Draws pick by index among those still eligible: 2 is E3 of E1, E2, E3, then 0 is E1. For
  // RandomEnemy3, E2 itself is left out, so 1 is E3 of E1, E3. ResurRole puts the dead E0 first
  // and fills up with a living one.
  field.dice.Script({2, 0, 1, 2, 0, 0, 0});
  EXPECT_EQ(chosen(RandomEnemy(Side::Enemy, 2)), (Targets{E3, E1}));
  EXPECT_EQ(chosen(RandomEnemy3(E2, 1)), Targets{E3});
  EXPECT_EQ(chosen(ResurRole(Side::Enemy, 2)), (Targets{E0, E3}));
  // The value is the place of the locked target: 3 puts E3 first, and the second target is drawn.
  field[E1].special(SpecialState::LockedTarget).value = 3;
  EXPECT_EQ(chosen(LockingAttack(E1, 2)), (Targets{E3, E2}));
}

TEST(BattleDamage, FollowsTheFormula) {
  using Changes = std::vector<std::pair<Stat, double>>;
  struct Case {
    const char* name;
    NeedHurt hurt;
    Changes attacker, target;
    double damage;
  };
  // A plain hit does 1000 − 200 defence = 800. Bonuses, reductions and a crit's 50% are summed
  // before they multiply: 800 × (1 + 0.5 + 0.25) = 1400. The float 1.9f lies just below 1.9, so
  // the result is cut to 1899; a double would give 1900. True damage adds 2000 × (0.5 + 0.25) =
  // 1500 to the least damage of 10. A CritExtra of 10 adds 1000 to the crit's 1200, but 50 adds
  // only 3000, three times the attack.
  const Case cases[] = {
      {"plain", {}, {}, {}, 800},
      {"single-precision factor", {.factor = 1.9f}, {}, {{Defence, 0}}, 1899},
      {"defence ignored", {.factor = 2, .ignoresDefence = true}, {}, {}, 2000},
      {"bonuses after defence", {}, {{DamageBonus, 50}}, {{DamageReduction, 25}}, 1000},
      {"crit adds to the bonuses", {}, {{CritRate, 50}, {DamageBonus, 25}}, {}, 1400},
      {"swallowed by defence", {}, {}, {{Defence, 1000}}, 10},
      {"swallowed crit", {}, {{CritRate, 50}}, {{Defence, 5000}}, 20},
      {"cancelled by reduction", {}, {{CritRate, 50}}, {{DamageReduction, 150}}, 10},
      {"true damage ignores all",
       {.factor = 2, .trueDamage = 0.5f},
       {{TrueDamage, 25}},
       {{Defence, 9000}},
       1510},
      {"crit extra", {}, {{CritRate, 50}, {CritExtra, 10}}, {}, 2200},
      {"crit extra capped", {}, {{CritRate, 50}, {CritExtra, 50}}, {}, 4200},
      {"no more than the HP", {.factor = 50}, {}, {}, 10000},
  };
  for (const Case& test : cases) {
    Field field;
    for (auto [stat, value] : test.attacker) field[A0].stats[stat] = value;
    for (auto [stat, value] : test.target) field[E0].stats[stat] = value;
    BloodAsync(field.battle, A0, {E0}, test.hurt);
    EXPECT_EQ(10000 - field[E0].hp, test.damage) << test.name;
    EXPECT_EQ(field[A0].hurt, test.damage) << test.name;
  }
}

TEST(BattleDamage, RollsAllHitsThenAllCritsAndAMissUsesUpAWard) {
  Field field{A0, E0, E1, E2, E3};
  field[A0].stats[CritRate] = 50;
  field[A0].stats[EnergyOnCrit] = 5.5;
  field[E0].stats[Dodge] = 20;
  field[E0].special(SpecialState::Ward) = {.end = 3, .value = 1};
  // E0's 105 is not below 100, so it misses, and the three zeros hit. The last four draws are the
  // crits of E0 to E3: the missed E0 uses one up too, 99 fails for E1, and E2 and E3 crit.
  field.dice.Script({105, 0, 0, 0, 0, 99, 0, 0});
  const AttackResult result = BloodAsync(field.battle, A0, {E0, E1, E2, E3}, {});
  EXPECT_THAT(field.dice.bounds, ElementsAre(110, 100, 100, 100, 100, 100, 100, 100));
  EXPECT_EQ(result.HitEnemy, (Targets{E1, E2, E3}));
  EXPECT_EQ(result.CirEnemy, (Targets{E3, E2}));
  // The 5.5 for each crit is cut to 5 before it is added: two crits give 10, not 11.
  EXPECT_EQ(field[A0].energy, 10);
  EXPECT_EQ(field[E0].special(SpecialState::Ward).value, 0);
  EXPECT_EQ(field.battle.SaveBeAttack.size(), 3);
}

TEST(BattleDamage, ShieldsAbsorbFirstAndLifestealTakesOnlyWhatReachedTheHp) {
  Field field;
  field[A0].hp = 9000;
  field[A0].stats[Lifesteal] = 25;
  field[A0].stats[HealingBonus] = 50;
  field[E0].shield = {.end = 3, .amount = 1300};
  // The shield takes all 800 of 1300, so no HP is lost and the lifesteal of 25 heals nothing. The
  // next hit finds 500 left and passes 300 on.
  BloodAsync(field.battle, A0, {E0}, {});
  EXPECT_EQ(field[E0].shield.amount, 500);
  EXPECT_EQ(field[A0].hp, 9000);
  EXPECT_EQ(field.battle.SaveBeAttack.size(), 1);
  BloodAsync(field.battle, A0, {E0}, {.lifesteal = 0.5f});
  EXPECT_EQ(field[E0].shield.end, 0);
  EXPECT_EQ(field[E0].hp, 9700);
  EXPECT_EQ(field[A0].hp, 9337);  // 300 × 0.75 × 1.5
  EXPECT_EQ(field[A0].healed, 337);
}

TEST(BattleDamage, AShieldKeepsTheWholePartOfWhatIsLeftAndShowsWhatItLost) {
  Field field;
  field[E0].shield = {.end = 3, .amount = 100};
  // Returns what gets past the shield. 100 − 30.5 leaves 69.5, kept as 69, and the number shown is
  // the loss of 31; 80 against 69 then lets 11 through.
  EXPECT_EQ(ShieldReduce(field.battle, E0, 30.5), 0);
  EXPECT_EQ(field[E0].shield.amount, 69);
  EXPECT_EQ(std::get<EffectNumber>(field.battle.cues.back()).value, -31);
  EXPECT_EQ(ShieldReduce(field.battle, E0, 80), 11);
  EXPECT_EQ(field[E0].shield.end, 0);
  EXPECT_EQ(std::get<EffectNumber>(field.battle.cues.back()).value, -69);
}

TEST(BattleDamage, ExecutesOnceAndNeverABoss) {
  Field field{A0, E0, E1, E2, E3};
  field[E0].hp = 2800;
  field[E1].hp = 2801;
  field[E2].hp = 1000;
  field[E2].hero = HeroId{kBossGroup, 0};
  field[E3].hp = 800;
  // The 20% limit is tested after the hit of 800: E0 falls to 2000, exactly 20%, and dies, while
  // E1 at 2001 lives. The boss E2 survives with 200, and E3 dies of the hit itself. An execution
  // credits all the HP taken, hence 2800 for E0.
  BloodAsync(field.battle, A0, {E0, E1, E2, E3}, {.executesAt = 20});
  EXPECT_EQ(field.battle.Living(Side::Enemy), (Targets{E1, E2}));
  EXPECT_EQ(field.battle.SaveDeath.size(), 2);
  EXPECT_EQ(field[A0].hurt, 2800 + 3 * 800);
}

TEST(BattleHealing, SkillHealsAddBonusesAndCritAndMayOverflowIntoAShield) {
  Field field{A0, A1, A2, A3};
  field[A0].stats[HealingBonus] = 10;
  field[A0].stats[CritRate] = 50;
  field[A1].stats[HealingBonus] = field[A2].stats[HealingBonus] = 20;
  field[A3].stats[HealingBonus] = -200;
  field[A1].hp = field[A2].hp = field[A3].hp = 1000;
  // Factor, both bonuses and the crit are added up: A1 fails at 50 and gets 1.5 + 0.1 + 0.2 = 1.8
  // times the attack, and A2 crits at 49 for 2.3 times. A3's −200 leaves its HP as it was.
  field.dice.Script({50, 49, 0});
  TreatAsync(field.battle, A0, {A1, A2, A3}, 1.5f);
  EXPECT_EQ(field[A1].hp, 2800);
  EXPECT_EQ(field[A2].hp, 3300);
  EXPECT_EQ(field[A3].hp, 1000);
  EXPECT_EQ(field[A0].healed, 4100);

  field[A0].hp = 9700;
  field.dice.Script({99});
  // A0 is healer and target, so its bonus of 10 counts twice: of 1200, 300 fill the HP and 900
  // become the shield.
  TreatAsync(field.battle, A0, {A0}, 1, Shield{.end = 3});
  EXPECT_EQ(field[A0].hp, 10000);
  EXPECT_EQ(field[A0].shield.amount, 900);
}

TEST(BattleHealing, DamageOverTimeFloorsDownwardAndStillKillsAFractionalHp) {
  Field field;
  field[A0].stats[Attack] = 800;
  // 0.3f is slightly above 0.3, so the loss of 240.00001 is floored to −241, while the damage
  // credited keeps its fraction.
  EXPECT_EQ(AddBlood0(field.battle, E0, A0, -0.3f, Attack), -241);
  EXPECT_NEAR(field[A0].hurt, 240.00001, 1e-5);
  // Half of 10000 HP would be 5000; the loss stops at three times the attack of 800.
  EXPECT_EQ(AddBlood0(field.battle, E0, A0, -0.5f, MaxHp), -2400);
  field[E0].shield.amount = 100;
  EXPECT_EQ(AddBlood0(field.battle, E0, A0, -0.0390625f, Attack), 0);
  EXPECT_EQ(field[E0].shield.amount, 68);  // 100 − 31.25

  // Shield and HP together are less than the 800 lost, so the HP must end at exactly 0, with no
  // fraction left, and the death be recorded once.
  field[E0].hp = 100.5;
  AddBlood0(field.battle, E0, A0, -1, Attack);
  EXPECT_EQ(field[E0].hp, 0);
  EXPECT_EQ(field.battle.SaveDeath.size(), 1);
}

}  // namespace
}  // namespace veyloran::battle
