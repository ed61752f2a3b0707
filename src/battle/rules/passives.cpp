/*
 * Applies the passives of one side's heroes before the first round. StartReady walks the occupied
 * seats and looks each hero up by group and index in a constant table, and Apply hands the row's
 * lists to allies, enemies and the hero itself. The one hero whose passive needs more than stat
 * changes goes through SteadfastStart. Both sides must be seated first, since passives reach
 * across to the enemies.
 */
#include "battle/rules/attributes.h"
#include "battle/rules/effects.h"
#include "battle/rules/start_bonuses.h"

namespace veyloran::battle {
namespace {

using enum Stat;
using Changes = FixedList<StatChange, 5>;

/// What a hero changes before the first round, in this order.
struct Passive {
  // A list left out of a row stays empty and changes nothing. The second enemy list lets a row
  // change the same enemy stat twice, as with Hit by -5 and then by 10.
  Changes allies{};
  Changes enemies{};
  Changes enemiesAgain{};
  Changes self{};
};

// A row's position is the hero's index in group 0, so a row inserted in the middle would shift the
// passives of the heroes after it. The 26 rows serve indices 0 to 25; a higher index finds no
// passive here.
constexpr std::array<Passive, 26> StartGroup0{{
    {.self = {{Attack, 10}, {Defence, 10}, {DamageReduction, 10}}},  // 冒险者
    {.self = {{Attack, 15}, {CritRate, 15}, {Lifesteal, 10}}},       // 邪刀流
    {.self = {{DamageBonus, 20}, {CritRate, 5}, {Dodge, 10}}},       // 隐刺刀皇
    {.allies = {{EffectResistance, 20}}},                            // 唯心女拳
    {.self = {{Attack, 30}}},                                        // 彩蝶枪灵
    {.allies = {{Attack, 10}, {HealingBonus, 15}}},                  // 无心圣佛
    {.allies = {{Attack, 10}, {Defence, 10}}},                       // 圣剑骑士
    {.allies = {{DamageBonus, 30}}},                                 // 会海大神
    {.allies = {{Attack, 10}, {Dodge, 10}}},                         // 齐天猿尊
    // 幽冥亚瑟
    {.allies = {{Attack, 5}, {Defence, 500}, {EffectResistance, 5}, {Dodge, 5}, {DamageReduction, 5}}},
    {.self = {{Attack, 10}, {Defence, 1000}}},                               // 忍刺道
    {.self = {{EffectHit, 15}}},                                             // 新月魔女
    {.self = {{HealingBonus, 20}}},                                          // 观音菩萨
    {.enemies = {{CritResistance, -10}, {EffectResistance, -10}}},           // 天机老道
    {.enemies = {{Attack, -10}, {Defence, -10}, {DamageReduction, -5}}},     // 魔族魔尊
    {.allies = {{Defence, -10}, {EffectHit, -5}, {HealingBonus, -10}}},      // 道幽幽
    {.allies = {{EffectHit, 15}}, .enemies = {{EffectResistance, -10}}},     // 美人蛇
    {.allies = {{EffectResistance, -10}}},                                   // 灵鼓艳姬
    {.self = {{Attack, 15}, {DamageBonus, 15}}},                             // 恶魔女王
    {.self = {{Speed, 10}}},                                                 // 鹰女
    {.allies = {{Attack, 5}, {Speed, 10}}},                                  // 蝶灵
    {.enemies = {{Attack, -5}, {Speed, -10}}},                               // 餐刀女仆
    {.allies = {{Defence, 10}, {CritResistance, 5}, {DamageReduction, 5}}},  // 晶锤骑士
    {.self = {{Attack, 15}, {CritRate, 15}}},                                // 兽族剑圣
    {.allies = {{Attack, 10}, {CritRate, 10}}},                              // 关一刀
    {.enemies = {{Attack, -10}, {Defence, -10}}},                            // 鬼爪飘飘
}};

/// Without 雅雅, whose passive is `SteadfastStart`.
constexpr std::array<Passive, 5> StartGroup1{{
    {.self = {{HealingBonus, 25}}},                                                      // 云歌贵妃
    {.self = {{TrueDamage, 20}}},                                                        // 画天戟
    {.self = {{Attack, 20}, {CritRate, 15}, {DamageBonus, 20}}},                         // 恶魔双刃
    {.enemies = {{Attack, -5}, {Hit, -5}}, .self = {{CritRate, 5}, {DamageBonus, 20}}},  // 照天女皇
    {.enemies = {{Hit, -5}}, .enemiesAgain = {{Hit, 10}, {CritRate, 10}}},               // 精灵射手
}};

// Index 5 is just past the five rows of StartGroup1, so this hero gets nothing from the table; a
// sixth row there would act on top of SteadfastStart.
constexpr HeroId kSteadfastHero{1, 5};

/// 雅雅: a tenth more HP for each enemy, five rounds of near immunity, and a heal at every round start.
void SteadfastStart(BattleState& battle, Seat seat) {
  constexpr float kResistance = 500;
  constexpr int kResistsUntil = 5;
  // Against five occupied enemy seats this passes 0.5.
  AddOnlyA2(battle, seat, static_cast<float>(battle.Occupied(ContraryOE(seat.side)).size()) * 0.1f);
  // The stat is changed here and a record for the same amount is given besides, so both must use
  // the same constant.
  Attri_0(battle, seat, {EffectResistance, kResistance});
  Bestow(battle[seat], {GivenBy(seat, Undispellable(Raise(EffectResistance, kResistance, kResistsUntil)))},
         kResistsUntil);
  Bestow(battle[seat], {GivenBy(seat, Undispellable(Regeneration(MaxHp, 15, kForever)))});
}

void Apply(BattleState& battle, Seat seat, const Passive& passive) {
  AllAttri_0(battle, seat.side, passive.allies);
  AllAttri_0(battle, ContraryOE(seat.side), passive.enemies);
  AllAttri_0(battle, ContraryOE(seat.side), passive.enemiesAgain);
  for (StatChange change : passive.self) Attri_0(battle, seat, change);
}

}  // namespace

// Nothing marks a side as done, so a second call for it would apply its passives again.
void StartReady(BattleState& battle, Side side) {
  for (Seat seat : battle.Occupied(side)) {
    const HeroId hero = *battle[seat].hero;
    // A negative index becomes a huge number here and fails both range tests below.
    const auto index = static_cast<std::size_t>(hero.index);
    if (hero == kSteadfastHero) SteadfastStart(battle, seat);
    if (hero.group == 0 && index < StartGroup0.size()) Apply(battle, seat, StartGroup0[index]);
    if (hero.group == 1 && index < StartGroup1.size()) Apply(battle, seat, StartGroup1[index]);
  }
}

}  // namespace veyloran::battle
