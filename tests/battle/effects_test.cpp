/*
 * Checks how blessings, wounds, controls, states and shields start, stack and end, and how turns
 * and whole battles are settled, by comparing exact numbers. The tests build a small Field, act on
 * it through Actor or the rule functions, then read back stats, HP, records or the streams that
 * log what was decided. Chances are settled by scripted draws, and a draw below the chance wins,
 * so one draw more or less shifts those after it. What runs out and what a death sets off is
 * settled by the round and step functions, so these must be called in the battle's order.
 */
#include "battle/rules/effects.h"

#include <fmt/format.h>

#include "battle/field.h"
#include "battle/rules/actor.h"
#include "battle/rules/events.h"
#include "battle/rules/healing.h"
#include "battle/rules/protection.h"
#include "battle/rules/rounds.h"

namespace veyloran::battle {
namespace {

using enum Stat;
using testing::ElementsAre;
using testing::IsEmpty;

// The round-end events must still see the current number, because they end what lasts up to it;
// raising the number first would end records a round early.
void EndRound(Field& field) {
  RounEndAllEvent(field.battle);
  RDLoop(field.battle);
  ++field.battle.RoundNum;
}

TEST(BattleEffects, StacksExpireOneByOneAndAnUnstackedRecordIsNeverRenewed) {
  Field field{A0, A1};
  const Actor hero(field.battle, A0);
  std::vector<double> attack, dodge;
  for (int round = 1; round <= 5; ++round) {
    // The call in round 3 adds nothing: both attack stacks are still in force, and a dodge from
    // the same giver is neither doubled nor prolonged.
    if (round <= 3) hero.BlessSelf({Stacking(2, Raise(Attack, 25, 2)), Raise(Dodge, 10, 2)});
    // Another giver makes a separate record, so dodge reaches 20 although A0's own second gift is
    // refused.
    if (round == 2) Actor(field.battle, A1).Bless({A0}, {Raise(Dodge, 10, 2)});
    attack.push_back(field[A0].stats[Attack]);
    dodge.push_back(field[A0].stats[Dodge]);
    EndRound(field);
  }
  // A duration of 2 covers the round of the gift and the two after it. The stack of round 1 leaves
  // at the end of round 3 and that of round 2 at the end of round 4.
  EXPECT_THAT(attack, ElementsAre(1250, 1500, 1500, 1250, 1000));
  EXPECT_THAT(dodge, ElementsAre(10, 20, 20, 10, 0));
  EXPECT_THAT(field[A0].benefics, IsEmpty());
}

TEST(BattleEffects, AGiftByChanceIsFoundOnlyWhereItLanded) {
  Field field{A0, A1};
  Boon gift = GivenBy(A0, Raise(Dodge, 10, 2));
  gift.effect.chance = 30;
  // For a chance of 30, A0's draw of 30 misses and A1's 29 lands.
  field.dice.Script({30, 29});
  BeneficAdd0_1(field.battle, {A0, A1}, {&gift, 1});
  EXPECT_THAT(SearchBene(field[A0], gift), IsEmpty());
  // A search ignores amount and duration, so a blank raise finds the record at index 0; the giver
  // does count, as the next search shows.
  EXPECT_THAT(SearchBene(field[A1], Raise(Dodge, 0, 0)), ElementsAre(0));
  EXPECT_THAT(SearchBene(field[A1], GivenBy(A1, gift)), IsEmpty());
}

TEST(BattleEffects, ACutStopsAtZeroButItsEndGivesBackTheWhole) {
  Field field;
  field[E0].stats[CritRate] = field[E0].stats[HealingBonus] = 5;
  Actor(field.battle, A0)
      .Afflict({E0}, kCertain, {Lower(CritRate, 8, 0), Lower(HealingBonus, 8, 0), Lower(Attack, 150, 0)});
  EXPECT_EQ(field[E0].stats[CritRate], 0);
  // The healing bonus has no floor at zero, unlike the two stats around it.
  EXPECT_EQ(field[E0].stats[HealingBonus], -3);
  EXPECT_EQ(field[E0].stats[Attack], 0);
  EndRound(field);
  // The end adds the full 8 to the 0, not the 5 really taken, so the fighter leaves with more than
  // it began with. Attack likewise: 1000 - 1500 stops at 0, then 0 + 1500.
  EXPECT_EQ(field[E0].stats[CritRate], 8);
  EXPECT_EQ(field[E0].stats[Attack], 1500);
}

TEST(BattleEffects, WoundsStackIgnoreTheirAmountAndDoNotBiteInTheirLastRound) {
  Field field{A0, E0, E1};
  const Actor hero(field.battle, A0);
  for (int i = 0; i < 3; ++i) hero.Afflict({E0}, kCertain, {Stacking(2, Inflict(Wound::Bleed, 25, 2))});
  // The second burn counts as the same record despite its other amount and duration, and is
  // refused.
  hero.Afflict({E1}, kCertain, {Inflict(Wound::Burn, 50, 1), Inflict(Wound::Burn, 75, 5)});
  for (int round = 1; round <= 4; ++round) EndRound(field);
  // Two bleeds of 250 bite at the end of rounds 1 and 2 and leave in round 3 without biting: 4 x
  // 250 = 1000. The burn of duration 1 bites once, for 500.
  EXPECT_EQ(field[E0].hp, 9000);
  EXPECT_EQ(field[E1].hp, 9500);
}

TEST(BattleEffects, RegenerationHealsAtRoundStartAndRaisesAttackWhileItLasts) {
  Field field{A0, A1};
  field[A1].hp = 1000;
  field[A0].stats[HealingBonus] = 20;
  Actor(field.battle, A0).Bless({A1}, {Regeneration(Attack, 50, 1)});
  EXPECT_EQ(field[A1].stats[Attack], 1500);
  EndRound(field);
  RounStartAllEvent(field.battle);
  // The heal takes 50 % of the giver's attack and the giver's bonus of 20: 500 x 1.2 = 600. A1's
  // own raised attack does not enter.
  EXPECT_EQ(field[A1].hp, 1600);
  EXPECT_EQ(field.streams.target.entries.size(), 1u);
  EndRound(field);
  EXPECT_EQ(field[A1].stats[Attack], 1000);
}

TEST(BattleEffects, TheRoundStartPassesOverAFighterWhoseFirstRecordItHasJustGiven) {
  Field field{A0, E0, E1};
  Benefic curse{
      {.trigger = Trigger::RoundStart, .deed = Deed::Afflict, .reach = Reach::Everyone, .effect = {}}};
  curse.bane = GivenBy(A0, Inflict(Wound::Curse, 50, 2, Harm::RoundStartDamage));
  Bestow(field[A0], curse);
  // This record is what sets E1 apart from E0 when the curse arrives.
  Actor(field.battle, E1).BlessSelf({Raise(Dodge, 5, 2)});
  RounStartAllEvent(field.battle);
  // Both are cursed now, but E0 held no record when this round start began, so its curse first
  // bites at the next one.
  EXPECT_EQ(field[E0].hp, 10000);
  EXPECT_EQ(field[E1].hp, 9500);
  RounStartAllEvent(field.battle);
  EXPECT_EQ(field[E0].hp, 9500);
}

TEST(BattleEffects, TheImmuneAreNotRolledFor) {
  Field field{A0, E0, E1, E2};
  field[E0].special(SpecialState::NegativeImmune).value = 1;
  field[E1].special(SpecialState::ControlImmune).value = 1;
  // One draw per fighter settles the whole list of effects. E0 takes none, E1 draws 0 and gets the
  // poison but not the charm, and E2 draws 40, which is not below 40, and escapes both.
  field.dice.Script({0, 40});
  Actor(field.battle, A0).Afflict({E0, E1, E2}, 40, {Inflict(Wound::Poison, 30, 3), Hold(Control::Charm, 2)});
  EXPECT_THAT(field.streams.effect.entries, ElementsAre(1, 0));
  EXPECT_EQ(field[E0].negatives.size() + field[E2].negatives.size(), 0u);
  ASSERT_EQ(field[E1].negatives.size(), 1u);
  EXPECT_TRUE(SearchNOBene(field[E1], Wound::Poison));
}

/// The icons, marks and numbers shown so far, in words; forgets them.
std::vector<std::string> Shown(Field& field) {
  std::vector<std::string> words;
  for (const Cue& cue : std::exchange(field.battle.cues, {})) {
    words.push_back(std::visit(
        [](const auto& one) {
          using Shown = std::decay_t<decltype(one)>;
          // The three kinds of icon share one word, so their numbers overlap: "icon 1" is a stun
          // on E0 but a ward on A0.
          const std::string on = fmt::format("{}{} ", one.on.side == Side::Own ? 'A' : 'E', one.on.slot);
          if constexpr (std::is_same_v<Shown, ControlIcon> || std::is_same_v<Shown, WoundIcon> ||
                        std::is_same_v<Shown, GuardIcon>)
            return fmt::format("{}icon {}", on, static_cast<int>(one.kind));
          if constexpr (std::is_same_v<Shown, AttributeMark>)
            return fmt::format("{}{} {}", on, one.up ? "up" : "down", static_cast<int>(one.stat));
          if constexpr (std::is_same_v<Shown, EffectNumber>)
            return fmt::format("{}number {} {}", on, static_cast<int>(one.type), one.value);
          return on + "other";
        },
        cue));
  }
  return words;
}

TEST(BattleEffects, RecordsShowTheirIconAndMarkOnlyWhenTheyComeIntoForce) {
  Field field{A0, E0, E1};
  field[E1].special(SpecialState::ControlImmune).value = 1;
  const Actor hero(field.battle, A0);
  const auto afflict = [&](const Targets& targets) {
    hero.Afflict(targets, kCertain,
                 {Hold(Control::Stun, 2), Stacking(2, Inflict(Wound::Burn, 30, 2)), Lower(Attack, 10, 2)});
  };
  afflict({E0, E1});
  EXPECT_THAT(Shown(field), ElementsAre("E0 icon 1", "E0 icon 3", "E0 down 0", "E1 icon 3", "E1 down 0"));
  afflict({E0});  // Only the burn stacks.
  EXPECT_THAT(Shown(field), ElementsAre("E0 icon 3"));
  afflict({E0});
  // The burn has reached its two stacks, so nothing new comes into force.
  EXPECT_THAT(Shown(field), IsEmpty());
  field[E0].hp = 0;  // The fallen take records but show no icon; the step sheds their marks when it closes.
  hero.Afflict({E0}, kCertain, {Hold(Control::Sleep, 2), Lower(Defence, 10, 2)});
  EXPECT_THAT(Shown(field), ElementsAre("E0 down 1"));

  hero.BlessSelf({Raise(Dodge, 10, 2)});
  SpecialAdd1(field.battle, A0, SpecialState::Ward, {.end = 3, .value = 1});
  SpecialAdd1(field.battle, A0, SpecialState::Invincible, {.end = 3, .value = 1});
  // A factor of 0 gives a shield without strength, yet its icon and number are still shown.
  hero.Shelter({A0}, 0, 2);
  EXPECT_THAT(Shown(field), ElementsAre("A0 up 9", "A0 icon 1", "A0 icon 0", "A0 icon 2", "A0 number 6 0"));
  BloodAsync(field.battle, E1, {A0, A0}, {});  // The ward takes the first blow, immunity the second.
  // The immunity, unlike the ward, is not used up by a blow, so it is there for this direct loss
  // too, which ends as a number of 0.
  AddBlood0(field.battle, A0, E1, -0.5f, Attack);
  EXPECT_THAT(Shown(field), ElementsAre("A0 icon 1", "A0 icon 0", "A0 icon 0", "A0 number 0 0"));
}

TEST(BattleEffects, DispelsTakeTheNewestFirstThenStatesThenTheShield) {
  Field field;
  Fighter& target = field[E0];
  Actor(field.battle, E0)
      .BlessSelf({Raise(Dodge, 10, 2), Raise(Hit, 10, 2), Undispellable(Raise(Lifesteal, 10, 2))});
  target.special(SpecialState::Invincible) = target.special(SpecialState::Ward) = {.end = 3, .value = 1};
  target.shield = {.end = 3, .amount = 50};
  // The lifesteal is the newest but cannot be dispelled, so the count of 1 passes over it to the
  // hit.
  BeneficDispel(field.battle, A0, {E0}, kCertain, 1);
  EXPECT_EQ(target.stats[Hit], 100);
  EXPECT_EQ(target.stats[Dodge], 10);
  // The count runs on from records to states: dodge is the first taken, immunity the second, and
  // the ward stays.
  BeneficDispel(field.battle, A0, {E0}, kCertain, 2);
  EXPECT_EQ(target.special(SpecialState::Invincible).value, 0);
  EXPECT_EQ(target.special(SpecialState::Ward).value, 1);
  EXPECT_EQ(target.shield.amount, 50);
  BeneficDispel(field.battle, A0, {E0}, kCertain, kDispelAll);
  EXPECT_EQ(target.shield.amount, 0);
  EXPECT_EQ(target.stats[Lifesteal], 10);
}

TEST(BattleEvents, ShieldsAndStatesEndOnAFighterWithoutRecords) {
  Field field;
  // The shield is 1.7 times the giver's attack of 1000. With a duration of 1 it outlasts the first
  // round end and goes at the second.
  Actor(field.battle, A0).Shelter({A0}, 1.7f, 1);
  field[A0].special(SpecialState::BigMove) = {.end = 2, .value = 1, .guard = 1};
  EndRound(field);
  EXPECT_EQ(field[A0].shield.amount, 1700);
  EndRound(field);
  EXPECT_EQ(field[A0].shield.amount, 0);
  // An ended BigMove holds -1, not the 0 of a dispelled state, so a test for non-zero would take
  // it for running.
  EXPECT_EQ(field[A0].special(SpecialState::BigMove).value, -1);
}

TEST(BattleEvents, DeathKeepsOnlyWhatNeverExpiresAndAGuardedState) {
  Field field;
  Actor(field.battle, E0).BlessSelf({Raise(Attack, 50, 2), Raise(Defence, 50, kForever)});
  field[E0].special(SpecialState::BigMove) = {.end = 3, .value = 1, .guard = 1};
  const Actor killer(field.battle, A0);
  killer.Afflict({E0}, kCertain, {Lower(Hit, 30, 2)});
  killer.Hit({E0}, 99);
  RDLoop(field.battle);
  EXPECT_EQ(field[E0].stats[Attack], 1000);
  // The raise without an end survives death: 200 plus 50 %.
  EXPECT_EQ(field[E0].stats[Defence], 300);
  EXPECT_EQ(field[E0].stats[Hit], 100);
  EXPECT_EQ(field[E0].special(SpecialState::BigMove).value, 1);
}

TEST(BattleEvents, DeathRecordsAreUsedUpOnlyWhenTheyReachSomebodyAndAStrikeNever) {
  Field field{A0, E0, E1};
  field[E1].hp = 100;
  const auto onDeath = [](Deed deed, Reach reach, float amount) {
    return Benefic{{Trigger::Death, deed, 0, reach, {.base = Attack, .amount = amount, .giver = E0}}};
  };
  Bestow(field[E0], onDeath(Deed::Strike, Reach::Attacker, 200));
  Bestow(field[E0], onDeath(Deed::Heal, Reach::Everyone, 50));
  Bestow(field[E0], onDeath(Deed::Heal, Reach::Owner, 25));
  Bestow(field[E0], onDeath(Deed::GiveEnergy, Reach::LowestAttack, 30));
  Actor(field.battle, A0).Hit({E0}, 99);
  RDLoop(field.battle);
  // 200 % of 1000 less the attacker's defence of 200 costs 1800.
  EXPECT_EQ(field[A0].hp, 8200);
  EXPECT_EQ(field[E1].hp, 600);
  EXPECT_EQ(field[E1].energy, 30);
  // The heal for everyone and the energy found E1 and are gone. The heal for the owner reached
  // nobody, as the owner has fallen, and the strike is kept although it hit A0.
  EXPECT_EQ(field[E0].benefics.size(), 2u);
}

// Own seats are coded from 0 and enemy seats from 5, so E3 is 8.
std::vector<int> Actors(const Field& field, int round) {
  const auto codes = field.streams.order.Round(round);
  return {codes.begin(), codes.end()};
}

TEST(BattleRounds, SpeedThenTheHigherCodeAndFullEnergyActsAgainAtOnce) {
  Field field{A0, A1, A2, E0, E3};
  // Defence far above attack keeps the fight undecided for its full 12 rounds, and running out of
  // rounds is not a victory.
  for (Fighter& fighter : field.battle.fighters.values) fighter.stats[Defence] = 1e6;
  field[A1].stats[Speed] = 51;
  field[A2].energy = 60;
  EXPECT_FALSE(StartGame(field.battle).victory);
  // A1 leads with speed 51; the others tie at 50. A2's turn adds 40 to its 60, and the 100 buys a
  // second turn ahead of A0, which the skill stream marks with 1.
  EXPECT_THAT(Actors(field, 0), ElementsAre(1, 8, 5, 2, 2, 0));
  EXPECT_THAT(field.streams.skill.Round(0), ElementsAre(0, 0, 0, 0, 1, 0));
  EXPECT_EQ(field.streams.order.rounds(), 12);
}

TEST(BattleRounds, ControlsTakeTheTurnAndGiveNoExtraOne) {
  struct Case {
    std::vector<Control> controls;
    int charmDraw;
    TurnKind kind;
    Targets targets;
  };
  // A charm holds if its draw is below 40 and turns the blow on the ally A1; if it fails, a
  // silence still applies. A freeze takes the turn even when the charm's draw would win.
  const Case cases[] = {{{Control::Charm}, 39, TurnKind::Charmed, {A1}},
                        {{Control::Charm, Control::Silence}, 40, TurnKind::Silenced, {E0}},
                        {{Control::Freeze, Control::Charm}, 0, TurnKind::Lost, {}},
                        {{Control::Charm}, 40, TurnKind::Own, {E0}}};
  for (const Case& test : cases) {
    Field field{A0, A1, E0};
    for (Control control : test.controls)
      Actor(field.battle, E0).Afflict({A0}, kCertain, {Hold(control, 2, 40)});
    field[A0].energy = 60;
    // Scripted after the afflictions, because Script starts the count of draws afresh.
    field.dice.Script({test.charmDraw});
    RoleSkinSwitch(field.battle, A0);
    const Turn& turn = field.steps.back().turn;
    EXPECT_EQ(turn.kind, test.kind);
    EXPECT_EQ(turn.targets, test.targets);
    EXPECT_EQ(turn.performs, test.kind != TurnKind::Lost);
    EXPECT_EQ(field[A0].energy, 100);
    // A lost or controlled turn brings the 40 energy too, but the full 100 queues an extra turn
    // only after a turn of the fighter's own.
    EXPECT_EQ(field.battle.SaveOrder2.size(), test.kind == TurnKind::Own ? 1 : 0);
  }
}

TEST(BattleRounds, PursuitsAndCountersTakeTheFollowingTurns) {
  Field field;
  field[A0].special(SpecialState::Pursuit) = {.end = kForever, .value = 30, .guard = -3};
  Bestow(field[E0], {{Trigger::Attacked, Deed::Counter, 0, Reach::Owner, {.chance = 50}}});
  // The normal attack, a pursuit won and one lost, hit and crit, a counter won; the pursuit's hit and crit, a
  // counter lost.
  field.dice.Script({0, 29, 30, 0, 0, 49, 0, 0, 50});
  // The seats must come in this order: the pursuit waits for A0's next turn and the counter for
  // E0's.
  for (Seat actor : {A0, A0, E0}) RoleSkinSwitch(field.battle, actor);
  EXPECT_EQ(field.steps[1].turn.kind, TurnKind::Pursuit);
  EXPECT_EQ(field.steps[2].turn.kind, TurnKind::Counter);
  // E0 takes two blows of 1000 - 200 = 800, A0 one from the counter.
  EXPECT_EQ(field[E0].hp, 8400);
  EXPECT_EQ(field[A0].hp, 9200);
  EXPECT_EQ(field.streams.target.entries.size(), 1u);
}

TEST(BattleRounds, WhenBothSidesFallDamageDecidesThenHealingAndATieIsADefeat) {
  // A0 acts first, fells E0 and dies of the strike that this death sets off. Damage counts as HP
  // really lost, so A0 has dealt enemyHp and E0 has dealt 100.
  const auto victory = [](double enemyHp, double ownHealing) {
    Field field;
    field[A0].hp = 100;
    field[A0].healed = ownHealing;
    field[E0].hp = enemyHp;
    field[E0].stats[Speed] = 1;
    Bestow(field[E0], {{Trigger::Death, Deed::Strike, 0, Reach::Attacker, {.amount = 100}}});
    return StartGame(field.battle).victory;
  };
  EXPECT_TRUE(victory(101, 0));
  // 99 against 100 loses whatever was healed; healing is compared only when the damage is equal.
  EXPECT_FALSE(victory(99, 500));
  EXPECT_TRUE(victory(100, 1));
  EXPECT_FALSE(victory(100, 0));
}

}  // namespace
}  // namespace veyloran::battle
