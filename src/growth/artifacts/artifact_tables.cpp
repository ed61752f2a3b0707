/*
 * Holds the fixed tables of the artifacts and turns a saved state into the attribute amounts it is
 * worth. Grades, enchantments and gems each have a lookup of their own that reads only these
 * tables. The total takes the grade, gem levels and slots from the save and runs them through
 * those lookups. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "growth/artifacts/artifact_tables.h"

namespace veyloran::growth {
namespace {

using enum Attribute;

/// Grade 1 gives `base`, and each further grade `step` more than the last.
struct GradeCurve {
  Attribute type;
  int base;
  int step;
};
using GradeCurves = std::array<GradeCurve, 3>;

constexpr GradeCurves kGuarding{{{Attack, 135, 45}, {Defence, 245, 74}, {Hp, 521, 155}}};
constexpr GradeCurves kStriking{{{Attack, 266, 81}, {Defence, 151, 41}, {Hp, 321, 88}}};

struct Artifact {
  std::string_view name;
  GradeCurves ArtifactA0;
  AttributeAmount ArtifactA2;  ///< The fifth-grade bonus.
  std::string_view bonusText;
  // Indexed by gem position, as are the saved gem levels, so reordering a row would move levels
  // already bought to another attribute.
  std::array<Attribute, kArtifactGems> gems;
};

// clang-format off
constexpr std::array<Artifact, kArtifactCount> kArtifacts{{
    {"镇天钟", kGuarding, {DamageReduction, 2}, "伤害减免 + 2%",
     {Defence, Hp, DefencePercent, HpPercent, CritResistance, DamageReduction}},
    {"人皇剑", kStriking, {AttackPercent, 10}, "攻击加成 + 10%",
     {Attack, AttackPercent, Defence, HpPercent, CritRate, Accuracy}},
    {"劈山斧", kStriking, {CritRate, 2}, "暴击率 + 2%",
     {Attack, AttackPercent, Hp, DefencePercent, DamageIncrease, Accuracy}},
    {"芭蕉扇", kStriking, {Accuracy, 2}, "命中率 + 2%",
     {Attack, AttackPercent, Defence, HpPercent, Speed, DamageIncrease}},
    {"紫金铃", kGuarding, {EffectResistance, 2}, "效果抵抗 + 2%",
     {Defence, Hp, DefencePercent, HpPercent, DamageReduction, Dodge}},
    {"翎羽扇", kStriking, {DamageIncrease, 2}, "伤害加深 + 2%",
     {Attack, AttackPercent, Defence, HpPercent, CritRate, DamageIncrease}},
    {"蓝晶杖", kStriking, {EffectHit, 2}, "效果命中 + 2%",
     {Attack, AttackPercent, Hp, DefencePercent, CritRate, EffectHit}},
    {"八卦镜", kGuarding, {DefencePercent, 10}, "防御加成 + 10%",
     {Defence, Hp, DefencePercent, HpPercent, Dodge, EffectResistance}},
    {"龙轮印", kGuarding, {HpPercent, 10}, "生命值加成 + 10%",
     {Defence, Hp, DefencePercent, HpPercent, Accuracy, CritResistance}},
}};
// clang-format on

// An enchantment's value by quality: of a rate, and of a percentage of a base value.
constexpr std::array<float, 6> EnAttribute1{2, 4, 8, 12, 16, 20};
constexpr std::array<float, 6> EnAttribute2{5, 10, 20, 30, 40, 50};

/// What one level of a gem gives.
constexpr EnumArray<Attribute, float, kAttributeCount> GemstoneAttri{500, 500, 1500, 2, 2,  2, 2, 2, 2,
                                                                     2,   2,   2,    2, 10, 2, 2, 2, 5};

}  // namespace

std::string_view ArtiName(int artifact) { return kArtifacts.at(artifact).name; }
std::string_view ArtifactA1(int artifact) { return kArtifacts.at(artifact).bonusText; }

// The curve counts the bonus grades too. For a striking artifact grade 4 gives 266 + 81 * 3 = 509
// attack, grade 5 only the bonus, and grade 6 goes on with 266 + 81 * 5 = 671. Grades start at 1;
// a 0 would be taken for a bonus grade.
AttributeList ArtifactGradeGain(int artifact, int grade) {
  if (grade % kGradesPerBonus == 0) return {kArtifacts.at(artifact).ArtifactA2};
  AttributeList gain;
  for (const auto& [type, base, step] : kArtifacts.at(artifact).ArtifactA0)
    gain.push_back({type, static_cast<float>(base + step * (grade - 1))});
  return gain;
}

// Quality is an index from 0 to 5, and `at` throws beyond it. Quality 3 is worth 30 on a
// percentage bonus but 12 on a rate.
AttributeAmount EnchantGain(Enchantment enchantment) {
  const auto& values = IsPercentBonus(enchantment.type) ? EnAttribute2 : EnAttribute1;
  return {enchantment.type, values.at(enchantment.quality)};
}

// The gain is linear in the levels, so a gem at level 0 still yields an entry, with the amount 0.
AttributeAmount GemGain(int artifact, int gem, int levels) {
  const Attribute type = kArtifacts.at(artifact).gems.at(gem);
  return {type, GemstoneAttri[type] * static_cast<float>(levels)};
}

AttributeList ArtifactTotal(const SavedRecord& data, int artifact) {
  AttributeList total;
  // A grade's gain covers that one step, so the steps from 1 to the saved grade are all gathered.
  // At grade 0 the loop does not run.
  for (int grade = 1; grade <= data.ArtifactGrade.at(artifact); ++grade) {
    for (const AttributeAmount gain : ArtifactGradeGain(artifact, grade)) total.push_back(gain);
  }
  for (int gem = 0; gem < kArtifactGems; ++gem)
    total.push_back(GemGain(artifact, gem, data.ArtifactGemstone[artifact][gem]));
  for (const auto& slot : data.ArtifactEnchanting[artifact]) {
    // A slot without an enchantment adds nothing.
    if (slot) total.push_back(EnchantGain(*slot));
  }
  return total;
}

}  // namespace veyloran::growth
