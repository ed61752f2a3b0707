/*
 * Holds the compile-time numbers and words from which heroes and bosses are named, started and
 * grown. A hero's id leads through Roster to a class, and the class picks the row in the ByClass
 * tables for starting attributes, talent gems and talent bonuses. Within a row, the talent level
 * or the item slot picks the entry. Many tables run in parallel and are joined only by position,
 * so a change to the order or length of one must be repeated in its partners. Nothing here changes
 * at run time.
 */
#pragma once

#include <array>
#include <string_view>

#include "record/character_data.h"

namespace veyloran {

// One entry for each hero class. The initialisers below don't name their class, so rows must stay
// in the order of HeroClass: warrior, tank, assassin, mage, support, as RoleOcce spells out.
template <typename T>
using ByClass = EnumArray<HeroClass, T, kHeroClassCount>;

/// What one talent level gives.
struct TalentBonus {
  // Kept apart because a battle bonus must not be added to the hero's own lasting attributes. The
  // warrior's level 4, {true, false, StartEnergy, 60}, works in battle and for that hero alone.
  bool inBattle;   ///< Otherwise a lasting attribute of the hero.
  // In TanlentBattle this is set only together with inBattle: a lasting bonus there belongs to one
  // hero.
  bool wholeTeam;  ///< Otherwise the hero alone.
  Attribute type;
  // In the unit of its attribute: 220 with Attack is 220 points, while 3 with AttackPercent or
  // CritRate is 3 percent.
  float value;
};

/// What filling the four item slots of a talent step gives.
struct TalentSlotGains {
  // The position picks the attribute, so these three need no Attribute of their own; the order
  // attack, defence, HP must hold in every class row.
  std::array<float, 3> perLevel;  ///< Attack, defence and HP of slots 0 to 2, times the talent level + 1.
  // Slot 3 names its attribute because that differs by class, for example CritRate for assassins
  // and Accuracy for mages.
  AttributeAmount lastSlot;
};

/// Heroes and bosses: who they are, how they start and what their growth costs.
struct HeroTables {
  using enum Attribute;
  using enum HeroClass;

  // A hero's fixed identity. The name is a view of a string literal, so it can be copied and kept
  // freely; heroClass is the key into every ByClass table.
  struct RosterEntry {
    std::string_view name;
    HeroClass heroClass;
  };
  // clang-format off
  static constexpr PerHero<RosterEntry> Roster{{{
      {"冒险者", Warrior}, {"邪刀流", Assassin}, {"隐刺刀皇", Assassin}, {"唯心女拳", Support},
      {"彩蝶枪灵", Warrior}, {"无心圣佛", Support}, {"圣剑骑士", Tank}, {"会海大神", Warrior},
      {"齐天猿尊", Tank}, {"幽冥亚瑟", Tank}, {"忍刺道", Assassin}, {"新月魔女", Support},
      {"观音菩萨", Support}, {"天机老道", Mage}, {"魔族魔尊", Warrior}, {"道幽幽", Mage},
      {"美人蛇", Mage}, {"灵鼓艳姬", Mage}, {"恶魔女王", Support}, {"鹰女", Assassin},
      {"蝶灵", Support}, {"餐刀女仆", Assassin}, {"晶锤骑士", Tank}, {"兽族剑圣", Warrior},
      {"关一刀", Warrior}, {"鬼爪飘飘", Mage},
      {"云歌贵妃", Mage}, {"画天戟", Warrior}, {"恶魔双刃", Assassin}, {"照天女皇", Mage},
      {"精灵射手", Assassin}, {"雅雅", Tank}}}};
  // clang-format on
  static constexpr int RoleGT = 2;  ///< Hero groups.
  // Display names of the classes, in the order that all other ByClass rows follow.
  static constexpr ByClass<std::string_view> RoleOcce{"战士", "坦克", "刺客", "法师", "辅助"};
  // Indexed by HeroId::index when the id is a boss. The order is shared with BossTGrade, so a new
  // boss needs an entry at the same position in both.
  static constexpr std::array<std::string_view, kBossCount> BossName{"青焱", "赤焱", "紫焱",    "青龙",
                                                                     "蓝龙", "紫龙", "世界斗龙"};
  // The first three bosses have tiers 1 to 3, the next three repeat them, and the last one stands
  // alone at tier 4.
  static constexpr std::array BossTGrade{1, 2, 3, 1, 2, 3, 4};  ///< Each boss's tier.

  /// The name of a hero or a boss.
  static constexpr std::string_view HeroName(HeroId who) {
    // Bosses and heroes have separate tables, so IsBoss() must be asked before either is indexed.
    // A boss index has to be from 0 to kBossCount - 1, as operator[] on the array doesn't check
    // it.
    return who.IsBoss() ? BossName[who.index] : Roster[who].name;
  }
  /// Empty for a skin that does not exist.
  static constexpr std::string_view SkinName(int skin) {
    // The array is local to the call, but each view points at a string literal, so the returned
    // name outlives it.
    constexpr std::array<std::string_view, kSkinCount> kNames{"经典皮肤", "史诗皮肤", "黄金皮肤"};
    // Both bounds are tested before the array is read: skin 0 gives the first name, while -1 and
    // kSkinCount give an empty view.
    return skin >= 0 && skin < kSkinCount ? kNames[skin] : "";
  }

  /// Attribute names.
  static constexpr EnumArray<Attribute, std::string_view, kAttributeCount> AllAttri{
      "攻击力", "防御力",   "生命值",   "暴击率", "暴击伤害", "抗暴率",   "效果命中", "效果抵抗", "命中率",
      "闪避率", "伤害减免", "伤害加深", "吸血",   "速度 ",    "攻击加成", "防御加成", "生命加成", "速度加成"};
  /// Names of the bonuses that exist only in battle.
  static constexpr std::array<std::string_view, 4> AllAttri2{"回血效果", "真实伤害", "额外暴伤", "能量增加"};

  /// Base attributes of a hero just gained, by group and class. The HP of group 1's support class is meant.
  static constexpr std::array<ByClass<AttributeValues>, RoleGT> RoleBAttr{{
      {{{
          {810, 390, 1950, 5, 150, 5, 0, 0, 100, 5, 0, 0, 0, 110},
          {690, 450, 2250, 2, 150, 5, 0, 5, 100, 5, 5, 0, 0, 90},
          {770, 360, 1650, 10, 150, 0, 0, 0, 105, 10, 0, 0, 0, 120},
          {750, 370, 1750, 5, 150, 0, 0, 0, 105, 5, 0, 5, 0, 110},
          {730, 364, 1800, 2, 150, 0, 5, 0, 100, 5, 0, 0, 0, 115},
      }}},
      {{{
          {850, 430, 2150, 5, 150, 5, 0, 0, 100, 5, 0, 0, 0, 110},
          {730, 480, 2450, 2, 150, 5, 0, 5, 100, 5, 5, 0, 0, 90},
          {810, 390, 1850, 10, 150, 0, 0, 0, 105, 10, 0, 0, 0, 120},
          {790, 400, 1950, 5, 150, 0, 0, 0, 105, 5, 0, 5, 0, 110},
          {770, 394, 200, 2, 150, 0, 5, 0, 100, 5, 0, 0, 0, 115},
      }}},
  }};

  /// Hero experience of each of the four foods.
  static constexpr std::array ExPropNum{5000, 10000, 30000, 50000};
  /// Fragments and gold for the next star, by star - 1.
  static constexpr std::array RoleFragmentConsume{30,  60,  90,  120, 150, 200, 260,
                                                  350, 450, 550, 650, 750, 850, 1000};
  // Runs in parallel with RoleFragmentConsume, 14 entries each. Going from star 1 to 2 reads index
  // 0, which is 30 fragments and 100000 gold; star 14 reads index 13, which is 1000 fragments and
  // 5000000 gold. There is no entry for star 15, so a caller must stop there before it indexes.
  static constexpr std::array RoleFragmentBullion{100000,  200000,  300000,  500000,  800000,
                                                  1200000, 1500000, 2000000, 2500000, 3000000,
                                                  3500000, 4000000, 4500000, 5000000};

  /// Gems that each item slot takes, by talent level.
  static constexpr std::array RoleTalentPropConsume{100,  300,  600,  1200, 300,  600,  1000, 1500, 600,
                                                    1500, 3000, 4500, 6000, 1000, 2000, 5000, 8000, 12000};
  // The same at every talent level, unlike the gems, whose number is looked up by level. Four
  // slots come to 100000 gold for one talent step; at level 0 they also take 100 gems each.
  static constexpr int ConsumeTalentBullion = 25000;  ///< Gold for each item slot.
  /// The gem of each item slot, for `props::TalentGem`.
  static constexpr ByClass<std::array<int, 4>> TanlentType1{
      {{{1, 2, 3, 4}, {0, 1, 2, 5}, {0, 1, 2, 3}, {2, 3, 4, 5}, {0, 1, 4, 5}}}};
  // Gains from the slots, which come on top of the level bonus in TanlentBattle. For a tank at
  // talent level 2 the factor is 3, so slots 0 to 2 give 92 * 3 = 276 attack, 74 * 3 = 222 defence
  // and 208 * 3 = 624 HP, and slot 3 adds its damage reduction.
  static constexpr ByClass<TalentSlotGains> TanlentAttri0{{{
      {{98, 72, 205}, {CritResistance, 0.5F}},
      {{92, 74, 208}, {DamageReduction, 0.5F}},
      {{69, 92, 413}, {CritRate, 0.5F}},
      {{69, 92, 413}, {Accuracy, 0.5F}},
      {{82, 83, 301}, {EffectHit, 0.5F}},
  }}};
  /// The bonus of each talent level, by level - 1.
  // clang-format off
  static constexpr ByClass<std::array<TalentBonus, kTopTalent>> TanlentBattle{{{
      {{{false, false, Attack, 220}, {true, true, AttackPercent, 3}, {false, false, Hp, 1001},
        {true, false, StartEnergy, 60}, {false, false, DamageIncrease, 3}, {false, false, Attack, 930},
        {true, true, CritResistance, 4.5F}, {false, false, Hp, 2880}, {false, false, Defence, 1440},
        {true, true, AttackPercent, 6}, {false, false, Attack, 1770}, {false, false, Attack, 1920},
        {true, true, DamageIncrease, 5}, {false, false, CritResistance, 3.5F}, {true, true, AttackPercent, 5},
        {false, false, Defence, 3500}, {false, false, Attack, 6500}, {true, true, AttackPercent, 10}}},
      {{{false, false, Hp, 550}, {true, true, DefencePercent, 3}, {false, false, Hp, 1001},
        {true, false, StartEnergy, 60}, {false, false, CritResistance, 3}, {false, false, Attack, 930},
        {true, true, DamageReduction, 4.5F}, {false, false, Hp, 4880}, {false, false, Defence, 1440},
        {true, true, HpPercent, 6}, {false, false, Defence, 1770}, {false, false, Hp, 8500},
        {true, true, CritResistance, 5}, {false, false, CritResistance, 3.5F}, {true, true, DamageReduction, 5},
        {false, false, Defence, 3500}, {false, false, Hp, 24000}, {true, true, Dodge, 5}}},
      {{{false, false, Attack, 220}, {true, true, Dodge, 3}, {false, false, Hp, 1001},
        {true, false, StartEnergy, 60}, {false, false, CritRate, 3}, {false, false, Attack, 930},
        {true, true, DefencePercent, 4.5F}, {false, false, Hp, 2880}, {false, false, Defence, 1440},
        {true, true, AttackPercent, 6}, {false, false, Attack, 1770}, {false, false, Attack, 1920},
        {true, true, Dodge, 5}, {false, false, CritResistance, 3.5F}, {true, true, CritRate, 5},
        {false, false, Defence, 3500}, {false, false, Attack, 6500}, {true, true, AttackPercent, 10}}},
      {{{false, false, Attack, 220}, {true, true, AttackPercent, 3}, {false, false, Hp, 1001},
        {true, false, StartEnergy, 60}, {false, false, CritRate, 3}, {false, false, Attack, 930},
        {true, true, DamageIncrease, 4}, {false, false, Hp, 2880}, {false, false, Defence, 1440},
        {true, true, AttackPercent, 6}, {false, false, Attack, 1770}, {false, false, Attack, 1920},
        {true, true, CritRate, 5}, {false, false, CritResistance, 3.5F}, {true, true, Accuracy, 5},
        {false, false, Defence, 3500}, {false, false, Attack, 6500}, {true, true, AttackPercent, 10}}},
      {{{false, false, Attack, 220}, {true, true, CritRate, 3}, {false, false, Hp, 1001},
        {true, false, StartEnergy, 60}, {true, true, EffectResistance, 3}, {true, true, EffectHit, 3},
        {true, true, EffectResistance, 4.5F}, {true, true, EffectHit, 4.5F}, {true, true, DamageReduction, 5},
        {true, true, Dodge, 5}, {true, true, CritResistance, 5}, {true, true, LifeSteal, 5},
        {true, true, Speed, 10}, {true, true, DefencePercent, 7}, {true, true, HpPercent, 7},
        {true, true, DamageIncrease, 7}, {true, true, Accuracy, 7}, {true, true, AttackPercent, 10}}},
  }}};
  /// The talent levels in words, joined by "; ".
  static constexpr ByClass<std::string_view> TIntroduce{
      "天赋+1：攻击+220; 天赋+2：战斗时全体攻击+3%; 天赋+3：生命值+1001; "
      "天赋+4：战斗开始活得60点能量; 天赋+5：伤害加深+3%; 天赋+6：攻击+930; "
      "天赋+7：战斗时全体抗暴+4.5%; 天赋+8：生命值+2880; 天赋+9：防御力+1440; "
      "天赋+10：战斗时全体攻击+6%; 天赋+11：攻击+1770; 天赋+12：攻击+1920; "
      "天赋+13：战斗时全体伤害加深+5%; 天赋+14：抗暴率+3.5%; 天赋+15：战斗时全体攻击+5%; "
      "天赋+16：防御+3500; 天赋+17：攻击+6500; 天赋+18：战斗时全体攻击+10%",
      "天赋+1：生命值+550; 天赋+2：战斗时全体防御力+3%; 天赋+3：生命值+1001; "
      "天赋+4：战斗开始活得60点能量; 天赋+5：抗暴率+3%; 天赋+6：攻击+930; "
      "天赋+7：战斗时全体伤害减免+4.5%; 天赋+8：生命值+4880; 天赋+9：防御力+1440; "
      "天赋+10：战斗时全体生命值+6%; 天赋+11：防御力+1770; 天赋+12：生命值+8500; "
      "天赋+13：战斗时全体抗暴率+5%; 天赋+14：抗暴率+3.5%; 天赋+15：战斗时全体伤害减免+5%; "
      "天赋+16：防御+3500; 天赋+17：生命值+24000; 天赋+18：战斗时全体闪避率+5%",
      "天赋+1：攻击+220; 天赋+2：战斗时全体闪避率+3%; 天赋+3：生命值+1001; "
      "天赋+4：战斗开始活得60点能量; 天赋+5：暴击率+3%; 天赋+6：攻击+930; "
      "天赋+7：战斗时全体防御+4.5%; 天赋+8：生命值+2880; 天赋+9：防御力+1440; "
      "天赋+10：战斗时全体攻击+6%; 天赋+11：攻击+1770; 天赋+12：攻击+1920; "
      "天赋+13：战斗时全体闪避率+5%; 天赋+14：抗暴率+3.5%; 天赋+15：战斗时全体暴击率+5%; "
      "天赋+16：防御+3500; 天赋+17：攻击+6500; 天赋+18：战斗时全体攻击+10% ",
      "天赋+1：攻击+220; 天赋+2：战斗时全体攻击+3%; 天赋+3：生命值+1001; "
      "天赋+4：战斗开始活得60点能量; 天赋+5：暴击率+3%; 天赋+6：攻击+930; "
      "天赋+7：战斗时全体伤害加深+4%; 天赋+8：生命值+2880; 天赋+9：防御力+1440; "
      "天赋+10：战斗时全体攻击+6%; 天赋+11：攻击+1770; 天赋+12：攻击+1920; "
      "天赋+13：战斗时全体暴击率+5%; 天赋+14：抗暴率+3.5%; 天赋+15：战斗时全体命中+5%; "
      "天赋+16：防御+3500; 天赋+17：攻击+6500; 天赋+18：战斗时全体攻击+10%",
      "天赋+1：攻击力+220; 天赋+2：战斗时全体暴击率+3%; 天赋+3：生命值+1001; "
      "天赋+4：战斗开始活得60点能量; 天赋+5：战斗时全体效果抵抗+3%; 天赋+6：战斗时全体效果命中+3%; "
      "天赋+7：战斗时全体效果抵抗+4.5%; 天赋+8：战斗时全体效果命中+4.5%; 天赋+9：战斗时全体伤害减免+5%; "
      "天赋+10：战斗时全体闪避绿+5%; 天赋+11：战斗时全体抗暴率+5%; 天赋+12：战斗时全体吸血率+5%; "
      "天赋+13：战斗时全体速度+10; 天赋+14：战斗时全体防御加成+7%; 天赋+15：战斗时全体生命值+7%; "
      "天赋+16：战斗时全体伤害加深+7%; 天赋+17：战斗时全体命中率+7%; 天赋+18：战斗时攻击加成+10%",
  };
  // clang-format on

  /// What each awakening option raises.
  static constexpr std::array RoleAwakenType{AttackPercent, DefencePercent, HpPercent};
};

}  // namespace veyloran
