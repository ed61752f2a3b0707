/*
 * Defines what each hero does with a free turn and runs it. A routine holds a skill weight and
 * function pointers, and two tables find it by the hero's group and index. `AllRoleSkin` settles
 * the action and the energy, notes the action in the turn and only then calls the chosen function
 * with an `Actor` for the seat. Inside a function the selected seats go into a hit or a heal,
 * whose result goes on to the effects. The statements act on the battle one after another, so
 * their order is part of the rules.
 */
#include "battle/rules/routines.h"

#include "battle/rules/actor.h"
#include "battle/rules/effects.h"
#include "battle/rules/healing.h"
#include "battle/rules/protection.h"
#include "battle/rules/rolls.h"

namespace veyloran::battle {
namespace {

using enum Control;
using enum Rank;
using enum Stat;
using enum Wound;

using Hero = const Actor&;

/// A fighter's three actions. Durations are in rounds, chances and amounts in percent.
struct Routine {
  // 50 means 50 in 150, one turn in three. It plays no part when the action is preset, as with
  // full energy.
  int skillWeight;  ///< Against the normal attack's 100.
  // Plain function pointers, so the lambdas can't capture; all they need has to come in through
  // `Hero`.
  void (*skill)(Hero);
  void (*ultimate)(Hero);
  // Used by each routine below that names no `.normal`.
  void (*normal)(Hero) = [](Hero h) { h.NormalAttack(); };
};

// clang-format off

/// 冒险者
constexpr Routine RoleAttack0_0{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1), 1.9f), kCertain, {Lower(Defence, 10, 2)}); },
    .ultimate = [](Hero h) {
      // The first 50 is the chance of the effect, 30 its amount and 2 its rounds. The effect goes
      // to the targets that `Hit` returns, not to the list that was chosen.
      h.Afflict(h.Hit(h.Enemies(2), 1.7f), 50, {Inflict(Bleed, 30, 2)});
      h.BlessSelf({Raise(DamageReduction, 10, 2)});
    }};

/// 邪刀流
constexpr Routine RoleAttack0_1{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Hit(h.Enemies(1, Lowest, MaxHp), 1.95f); },
    .ultimate = [](Hero h) {
      h.Afflict(h.Hit(h.Enemies(3), 1.45f), 40, {Stacking(2, Inflict(Bleed, 30, 2))});
      // Raised after the blow, so this ultimate still strikes with the old attack and later blows
      // gain from it.
      h.BlessSelf({Raise(Attack, 10, 2)});
    }};

/// 隐刺刀皇
constexpr Routine RoleAttack0_2{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Hit(h.Enemies(2, Lowest, MaxHp), {.factor = 1.6f, .lifesteal = 0.1f}); },
    .ultimate = [](Hero h) {
      h.Hit(h.Enemies(3), {.factor = 1.45f, .lifesteal = 0.2f});
      // The crit rate also rises after the blow and can't help the hit above.
      h.BlessSelf({Raise(CritRate, 15, 2)});
    }};

/// 唯心女拳
constexpr Routine RoleAttack0_3{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Shelter(h.Allies(3), 1.5f, 3); },
    .ultimate = [](Hero h) {
      h.Hit(h.Enemies(3), 1.45f);
      // The team is strengthened last; the hero's own hit above doesn't profit from it.
      h.Bless(h.Allies(5), {Raise(Attack, 20, 2)});
    }};

/// 彩蝶枪灵
constexpr Routine RoleAttack0_4{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Hit(h.Enemies(1, Highest, Attack), 2.25f); },
    .ultimate = [](Hero h) { h.Hit(h.Enemies(3), 1.65f); }};

/// 无心圣佛
constexpr Routine RoleAttack0_5{
    .skillWeight = 50,
    .skill = [](Hero h) { NegativeDispel(h.battle, h.Heal(h.Allies(3), 1.55f), 20, 2); },
    .ultimate = [](Hero h) { NegativeDispel(h.battle, h.Heal(h.Allies(2), 1.8f), 20, kDispelAll); }};

/// 圣剑骑士
constexpr Routine RoleAttack0_6{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1, Highest, Attack), 1.9f), 60, {Hold(Stun, 2)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(5), 1.05f), 80, {Lower(Attack, 15, 2)}); }};

/// 会海大神
constexpr Routine RoleAttack0_7{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1), 1.9f), kCertain, {Inflict(Bleed, 40, 3)}); },
    .ultimate = [](Hero h) {
      h.Afflict(h.Hit(h.Enemies(3), 1.4f), 40, {Inflict(Bleed, 40, 2)});
      // As with the other self-raises after a hit, moving this up would make the ultimate itself
      // stronger.
      h.BlessSelf({Raise(Attack, 10, 2)});
    }};

/// 齐天猿尊
constexpr Routine RoleAttack0_8{
    .skillWeight = 50,
    .skill = [](Hero h) {
      h.Hit(h.Enemies(1), 1.4f);
      // Doesn't depend on the blow: the dodge is raised whatever `Hit` returned.
      h.BlessSelf({Raise(Dodge, 20, 2)});
    },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(5), 1.2f), 30, {Hold(Bind, 2)}); }};

/// 幽冥亚瑟
constexpr Routine RoleAttack0_9{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1), 1.9f), 65, {Hold(Stun, 2)}); },
    .ultimate = [](Hero h) {
      // An ultimate without any blow; it spends the turn on three raises for the same four allies.
      h.Bless(h.Allies(4), {Raise(CritResistance, 15, 2), Raise(DamageReduction, 15, 2), Raise(Defence, 15, 2)});
    }};

/// 忍刺道
constexpr Routine RoleAttack0_10{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1, Lowest, Defence), 1.85f), kCertain, {Inflict(Burn, 40, 1)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(3), 1.4f), 45, {Inflict(Burn, 30, 2)}); }};

/// 新月魔女
constexpr Routine RoleAttack0_11{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Bless(h.Heal(h.Allies(3, Lowest, MaxHp), 1.65f), {Raise(Attack, 10, 2)}); },
    .ultimate = [](Hero h) {
      // Three allies are picked once by attack and all four raises go to them. The attack raise
      // therefore can't influence who gets the others.
      h.Bless(h.Allies(3, Highest, Attack),
              {Raise(Attack, 15, 2), Raise(CritRate, 10, 2), Raise(DamageBonus, 10, 2), Raise(Lifesteal, 10, 2)});
    },
    .normal = [](Hero h) { h.Afflict(h.NormalAttack(), 30, {Hold(Bind, 2)}); }};

/// 观音菩萨
constexpr Routine RoleAttack0_12{
    .skillWeight = 60,
    .skill = [](Hero h) {
      h.Afflict(h.Hit(h.Enemies(1), 1.9f), 60, {Hold(Seal, 2)});
      // Selected after the blow, so the hp left at that moment counts: for `MaxHp` the ranking in
      // targeting compares current hp, not the maximum.
      h.Heal(h.Allies(1, Lowest, MaxHp), 2.2f);
    },
    .ultimate = [](Hero h) { h.Bless(h.Heal(h.Allies(5), 1.1f), {Regeneration(Attack, 40, 2)}); },
    .normal = [](Hero h) {
      // Here the growth comes first on purpose of the rule: this very attack already counts it,
      // unlike the raises that follow a hit elsewhere.
      h.Grow({{Attack, 5}});
      h.NormalAttack();
    }};

/// 天机老道
constexpr Routine RoleAttack0_13{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(2), 1.7f), 25, {Hold(Freeze, 3)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(5), 1.05f), 35, {Hold(Freeze, 2)}); }};

/// 魔族魔尊
constexpr Routine RoleAttack0_14{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Hit(h.Enemies(1, Highest, Attack), {.factor = 2, .lifesteal = 0.5f}); },
    .ultimate = [](Hero h) {
      // Selected once and kept, because the hit and its extra must be about the same seat. Two
      // selections could differ, and C++ doesn't fix the order in which arguments are evaluated.
      const Targets target = h.Enemies(1, Highest, Attack);
      h.Hit(target, {.factor = 2.05f, .ignoresDefence = true}, h.ExtraAgainst(Burn, target, 0.25f));
      // Comes last, so the blow above is struck without it.
      h.BlessSelf({Raise(Attack, 10, 2)});
    }};

/// 道幽幽
constexpr Routine RoleAttack0_15{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(2), 1.8f), 60, {Lower(HealingBonus, 50, 3)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(3), 1.5f), kCertain, {Lower(HealingBonus, 35, 3)}); }};

/// 美人蛇
constexpr Routine RoleAttack0_16{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(2), 1.9f), kCertain, {Inflict(Poison, 30, 3)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(3), 1.6f), 40, {Inflict(Poison, 30, 3), Hold(Charm, 2, 40)}); }};

/// 灵鼓艳姬
constexpr Routine RoleAttack0_17{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1), 1.7f), 80, {Hold(Sleep, 2)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(5), 1.0f), 40, {Inflict(Poison, 30, 2)}); },
    .normal = [](Hero h) { h.Afflict(h.NormalAttack(), 30, {Inflict(Poison, 30, 1)}); }};

/// 恶魔女王
constexpr Routine RoleAttack0_18{
    .skillWeight = 65,
    .skill = [](Hero h) { h.Shelter(h.Allies(2), 1.7f, 2); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(4), 1.5f), 40, {Hold(Fear, 2)}); },
    .normal = [](Hero h) { h.Afflict(h.NormalAttack(), 25, {Hold(Fear, 2)}); }};

/// 鹰女
constexpr Routine RoleAttack0_19{
    .skillWeight = 50,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1, Lowest, MaxHp), 1.9f), 60, {Inflict(Burn, 55, 2)}); },
    .ultimate = [](Hero h) {
      h.Afflict(h.Hit(h.Enemies(3), 1.35f), kCertain, {Inflict(Burn, 30, 2)});
      // Raised after the blow and its burn, so it helps the hits of later turns only.
      h.BlessSelf({Raise(Hit, 15, 2)});
    },
    .normal = [](Hero h) { h.Afflict(h.NormalAttack(), 60, {Undispellable(Inflict(Burn, 60, 1))}); }};

/// 蝶灵
constexpr Routine RoleAttack0_20{
    .skillWeight = 50,
    .skill = [](Hero h) {
      // Kept in a variable because the dispel below works on all chosen targets, whatever the hit
      // returned, while `Afflict` elsewhere gets only the result of `Hit`.
      const Targets targets = h.Enemies(2);
      h.Hit(targets, 1.6f);
      BeneficDispel(h.battle, h.self, targets, 20, kDispelAll);
    },
    .ultimate = [](Hero h) { h.Bless(h.Heal(h.Allies(1, Lowest, MaxHp), 3), {Regeneration(Attack, 80, 2)}); }};

/// 餐刀女仆
constexpr Routine RoleAttack0_21{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Afflict(h.Hit(h.Enemies(1), 1.8f), kCertain, {Lower(Defence, 35, 2)}); },
    .ultimate = [](Hero h) { h.Afflict(h.Hit(h.Enemies(2), 1.8f), kCertain, {Inflict(Burn, 45, 3)}); }};

/// 晶锤骑士
constexpr Routine RoleAttack0_22{
    .skillWeight = 60,
    .skill = [](Hero h) { h.BlessSelf({Raise(Defence, 20, 2), Raise(DamageReduction, 15, 2)}); },
    .ultimate = [](Hero h) {
      h.Afflict(h.Hit(h.Enemies(1, Highest, Attack), 2.0f), 80, {Hold(Freeze, 2)});
      // Doesn't wait for the freeze to succeed. With `kForever` in place of a number of rounds,
      // the gain isn't tied to a duration like the raises of the skill.
      h.BlessSelf({Stacking(5, Raise(Defence, 8, kForever))});
    }};

/// 兽族剑圣
constexpr Routine RoleAttack0_23{
    .skillWeight = 50,
    .skill = [](Hero h) { h.BlessSelf({Raise(Attack, 20, 2), Raise(CritRate, 15, 2)}); },
    .ultimate = [](Hero h) { h.Hit(h.Enemies(2, Lowest, MaxHp), {.factor = 2, .executesAt = 20}); }};

/// 关一刀
constexpr Routine RoleAttack0_24{
    .skillWeight = 50,
    .skill = [](Hero h) {
      h.Hit(h.Enemies(1), 1.95f);
      // Follows the blow, so the first use gains nothing from its own raise.
      h.BlessSelf({Stacking(2, Raise(Attack, 15, 3))});
    },
    .ultimate = [](Hero h) {
      const Targets targets = h.Enemies(2);
      // Any negative record qualifies, of whatever kind, while `ExtraAgainst` in other routines
      // asks for one particular wound.
      const auto afflicted = [](const Fighter& target) { return !target.negatives.empty(); };
      h.Hit(targets, {.factor = 1.85f}, h.ExtraIf(targets, 0.5f, afflicted));
    }};

/// 鬼爪飘飘
constexpr Routine RoleAttack0_25{
    .skillWeight = 50,
    .skill = [](Hero h) {
      // One list for both arguments, so that the extra against poison is looked up for exactly the
      // seats that are hit.
      const Targets targets = h.Enemies(2);
      h.Hit(targets, {.factor = 1.8f}, h.ExtraAgainst(Poison, targets, 0.2f));
    },
    .ultimate = [](Hero h) {
      // Counts the whole enemy side before the blow, not only the three targets. Five standing
      // give 1.5 + 0.35 = 1.85, a single one 1.57.
      const auto standing = static_cast<float>(h.battle.Living(h.enemySide()).size());
      h.Afflict(h.Hit(h.Enemies(3), 1.5f + 0.07f * standing), 35, {Inflict(Poison, 30, 2)});
    }};

/// 云歌贵妃
constexpr Routine RoleAttack1_0{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Heal(h.Allies(2, Lowest, MaxHp), 2); },
    .ultimate = [](Hero h) {
      // Despite the name of the rule, the side passed is the hero's own. The selection may contain
      // fallen allies, so it is split before use: only the living can be healed here.
      const auto [fallen, living] = Separate(h.battle, AllAttack(h.battle, RandomEnemy2(h.self.side, 5)));
      h.Heal(living, 1.2f);
      // Only queued. The resurrection happens when `RDLoop` runs after this turn, behind any
      // deaths that wait.
      for (Seat ally : fallen) h.battle.SaveResur.push_back({.reviver = h.self, .revived = ally, .amount = 1.2f});
    },
    .normal = [](Hero h) {
      // The seat is named directly, so no selection is entered for it, and the heal is done before
      // the attack.
      h.Heal({h.self}, 0.5f);
      h.NormalAttack();
    }};

/// 画天戟
constexpr Routine RoleAttack1_1{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Hit(h.Enemies(2), {.factor = 2, .trueDamage = 0.5f, .lifesteal = 0.5f}); },
    .ultimate = [](Hero h) { h.Hit(h.Enemies(5), {.factor = 1.3f, .trueDamage = 0.5f, .lifesteal = 0.1f}); },
    .normal = [](Hero h) { h.NormalAttack({.trueDamage = 0.5f}); }};

/// 恶魔双刃
constexpr Routine RoleAttack1_2{
    .skillWeight = 60,
    .skill = [](Hero h) {
      // Shared by the hit and the extra for burning targets, so both speak of the same seat.
      const Targets target = h.Enemies(1, Lowest, MaxHp);
      h.Hit(target, {.factor = 2.3f, .lifesteal = 0.1f}, h.ExtraAgainst(Burn, target, 0.5f));
    },
    .ultimate = [](Hero h) {
      // `Occupied` also returns the fallen, which `Living` would leave out, and both groups count
      // below.
      const auto [fallen, living] = Separate(h.battle, h.battle.Occupied(h.enemySide()));
      // Three living and two fallen give 1.8 + 0.15 + 0.3 = 2.25. A fallen enemy weighs three
      // times a living one, so each death adds 0.1.
      const float factor = 1.8f + 0.05f * static_cast<float>(living.size()) + 0.15f * static_cast<float>(fallen.size());
      h.Afflict(h.Hit(h.Enemies(3), factor), 60, {Stacking(2, Inflict(Burn, 30, 2, Harm::RoundStartDamage))});
    }};

/// 照天女皇
constexpr Routine RoleAttack1_3{
    .skillWeight = 60,
    .skill = [](Hero h) { h.Hit(h.Enemies(3), {.factor = 1.45f, .ignoresDefence = true}); },
    .ultimate = [](Hero h) {
      h.Hit(h.Enemies(5), {.factor = 1, .ignoresDefence = true});
      // While the state lasts, further ultimates only hit: they neither prolong it nor repeat the
      // lifesteal. Without this test each ultimate would renew the state that forces the next one.
      if (IsBigMove(h.battle[h.self])) return;
      // `AllRoleSkin` asks for this state before it looks at the energy, so the coming turns are
      // ultimates without full energy until the state ends.
      SpecialAdd1(h.battle, h.self, SpecialState::BigMove,
                  {.end = h.battle.EndRound(2), .value = static_cast<int>(Action::Ultimate), .guard = 1});
      h.BlessSelf({Undispellable(Raise(Lifesteal, 10, 2))});
    }};

/// 精灵射手
constexpr Routine RoleAttack1_4{
    .skillWeight = 60,
    .skill = [](Hero h) {
      // The loop also covers an empty selection: then no seat is looked up and nothing is struck.
      for (Seat seat : h.Enemies(1, Highest, MaxHp)) {
        const Fighter& target = h.battle[seat];
        // The share of hp left is read before the blow: a target at 60 percent is hit with 2.6,
        // one at full hp with 3.
        h.Hit({seat}, 2 + static_cast<float>(target.hp / target.stats[MaxHp]));
      }
    },
    .ultimate = [](Hero h) {
      const Targets targets = h.Enemies(5);
      // Calls `BloodAsync` itself, because the two effects below need two different lists from its
      // result.
      const auto struck = BloodAsync(h.battle, h.self, targets, {.factor = 1.3f}, h.ExtraAgainst(Bleed, targets, 0.3f));
      h.Afflict(struck.HitEnemy, 50, {Inflict(Bleed, 30, 2, Harm::RoundStartDamage)});
      // Goes by `CirEnemy` and is certain, while the bleed above goes by `HitEnemy` and has to be
      // rolled.
      h.Afflict(struck.CirEnemy, kCertain, {Hold(Bind, 2)});
    }};

/// 雅雅
constexpr Routine RoleAttack1_5{
    .skillWeight = 60,
    .skill = [](Hero h) {
      h.Hit(h.Enemies(1), 1.5f);
      // Follows the blow and doesn't depend on whether it landed.
      h.Grow({{Defence, 10}});
    },
    .ultimate = [](Hero h) {
      AddBlood0(h.battle, h.self, h.self, 0.1f, MaxHp);
      // Nothing in this ultimate has selected a target so far. The call enters that choice and
      // makes the hero the target of the turn; the returned seats aren't needed.
      AllAttack(h.battle, Exactly(h.self));
      h.Grow({{CritResistance, 5}, {EffectResistance, 5}, {Dodge, 5}, {DamageReduction, 5}});
    }};

/// Every boss.
constexpr Routine RoleAttack2_0{
    .skillWeight = 0,
    .skill = [](Hero h) { h.battle.outcomes.Disagree("a boss has no skill"); },
    .ultimate = [](Hero h) { h.Hit(h.Enemies(5), 1.2f); }};

// The position is the hero's index within group 0. A new routine belongs at the end, since
// inserting one would give all later heroes the wrong actions.
constexpr std::array RoleInfor0{
    &RoleAttack0_0,  &RoleAttack0_1,  &RoleAttack0_2,  &RoleAttack0_3,  &RoleAttack0_4,  &RoleAttack0_5,
    &RoleAttack0_6,  &RoleAttack0_7,  &RoleAttack0_8,  &RoleAttack0_9,  &RoleAttack0_10, &RoleAttack0_11,
    &RoleAttack0_12, &RoleAttack0_13, &RoleAttack0_14, &RoleAttack0_15, &RoleAttack0_16, &RoleAttack0_17,
    &RoleAttack0_18, &RoleAttack0_19, &RoleAttack0_20, &RoleAttack0_21, &RoleAttack0_22, &RoleAttack0_23,
    &RoleAttack0_24, &RoleAttack0_25};
// Indexed in the same way for group 1.
constexpr std::array RoleInfor1{
    &RoleAttack1_0, &RoleAttack1_1, &RoleAttack1_2, &RoleAttack1_3, &RoleAttack1_4, &RoleAttack1_5};

// clang-format on

const Routine* RoutineOf(HeroId hero) {
  // A negative index turns into a huge unsigned number and so fails the size checks below, like
  // one that is too high. What matches neither table gets the boss routine or none.
  const auto index = static_cast<std::size_t>(hero.index);
  if (hero.group == 0 && index < RoleInfor0.size()) return RoleInfor0[index];
  if (hero.group == 1 && index < RoleInfor1.size()) return RoleInfor1[index];
  return hero.IsBoss() ? &RoleAttack2_0 : nullptr;
}

}  // namespace

void AllRoleSkin(BattleState& battle, Seat seat, bool fullEnergy) {
  Fighter& fighter = battle[seat];
  // Reads the hero without a check, so the seat must be occupied.
  const Routine* routine = RoutineOf(*fighter.hero);
  // Without a routine the turn passes with no action outcome and no change of energy.
  if (!routine) return;
  // A running state decides before full energy does. Either way the action is handed to
  // `SkillLaunch` as a preset, so that an outcome is entered for it too.
  std::optional<Action> preset = IsBigMove(fighter);
  if (!preset && fullEnergy) preset = Action::Ultimate;
  const Action action = SkillLaunch(battle, routine->skillWeight, preset);
  // Booked before the routine runs, so energy that the routine brings comes on top of the new
  // value.
  EnergyAdd1(fighter, action);

  battle.turn.action = action;
  // The first selection through `AllAttack` overwrites this with whether anyone was chosen; a
  // routine that selects nobody keeps it true.
  battle.turn.performs = true;
  battle.segments = action;
  // Whatever is neither ultimate nor skill runs as the normal attack.
  const auto run = action == Action::Ultimate ? routine->ultimate
                   : action == Action::Skill  ? routine->skill
                                              : routine->normal;
  run(Actor(battle, seat));
}

}  // namespace veyloran::battle
