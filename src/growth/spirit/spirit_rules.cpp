/*
 * Raises the celestial spirit's grade, skill and secret arts in the player's data, and puts the
 * effects of the arts into words. The three upgrades refuse before they change anything, then move
 * the level, spend the price and report the change through UpateM1. Grade and skill go on to add
 * attributes to the heroes, while a secret art changes nothing but its own level.
 */
#include "growth/spirit/spirit_rules.h"

#include <fmt/format.h>

#include "hub/rules/prices.h"

namespace veyloran::growth {
namespace {

constexpr int kLifeStealOccult = 1;

void RaiseEveryHero(Player& player, const AttributeList& gains) {
  player.AllRoleAttri1(gains);
  player.SaveHeroes();
}

std::string OccultEffect(int occult, int level) {
  constexpr std::array<std::string_view, kOccultCount> kEffects{"回复效果加", "吸血加", "伤害加深",
                                                                "伤害减免"};
  // Life steal grows by integer division: levels 1 to 4 give 1%, level 5 gives 2%. The other arts
  // give level + 5, so 6% at level 1.
  return fmt::format("Lv.{} 战斗开始，我方全体英雄{}{}%", level, kEffects.at(occult),
                     occult == kLifeStealOccult ? level / 5 + 1 : level + 5);
}

}  // namespace

AttributeAmount SpiritStepTotal(int grade, int step) {
  // In a cycle of 4 steps, grade 6 has given steps 0 and 1 twice, and steps 2 and 3 once.
  const int times = grade / kSpiritSteps + (step < grade % kSpiritSteps ? 1 : 0);
  const auto [type, amount] = LocalData::CSAttri.at(step);
  return {type, amount * static_cast<float>(times)};
}

Outcome<> ReceiveCeleStialUpGrade(Player& player) {
  const int grade = player.data.CeleStialGrade;
  if (grade >= kTopSpiritGrade) return Refusal{"天灵已满级, 后续敬请期待"};
  if (!player.Has(SpiritGradePrice(grade))) return Refusal{"天灵矿石不足"};
  if (!player.Has(SpiritGradeGold(grade))) return Refusal{"金币不足"};

  ++player.data.CeleStialGrade;
  player.Spend({SpiritGradePrice(grade), SpiritGradeGold(grade)});
  player.AchieveTask(Achievement::SpiritLevel);
  player.XMLFun.UpateM1({Main1::CeleStial});
  // The old grade picks the step, in agreement with SpiritStepTotal: in a cycle of 4, rising from
  // 6 to 7 gives step 2.
  RaiseEveryHero(player, {LocalData::CSAttri.at(grade % kSpiritSteps)});
  return {};
}

Outcome<bool> ReceiveCeleStialSkill1(Player& player) {
  MainDataSave& data = player.data;
  const int skill = data.CeleStialSkill;
  if (skill >= kTopSpiritSkill) return Refusal{"技能等级已满"};
  if (!player.Has(SpiritSkillPrice(skill))) return Refusal{"能量星辰不足"};

  // The roll starts at 1, so an attempt with no failures behind it cannot succeed.
  const bool reached = data.CSSkillGN >= player.RandN.Next(1, LocalData::CSSillCom.at(skill));
  data.CSSkillGN = reached ? 0 : data.CSSkillGN + 1;
  if (reached) ++data.CeleStialSkill;
  player.Spend({SpiritSkillPrice(skill)});
  player.XMLFun.UpateM1({Main1::CeleStial});
  if (reached) RaiseEveryHero(player, {LocalData::CSSillAttri.begin(), LocalData::CSSillAttri.end()});
  return reached;
}

Outcome<> ReceiveCeleStialOccult(Player& player, int occult) {
  int& level = player.data.CeleStialSecret.at(occult);
  if (level >= kTopSecretLevel) return Refusal{"天灵秘术已满级"};
  if (!player.Has(SecretPrice(level))) return Refusal{"秘术宝石不足"};

  // level refers to the stored value, so the price has to be taken before the increment; after it,
  // this would be the price of the following level.
  player.Spend({SecretPrice(level)});
  ++level;
  player.XMLFun.UpateM1({Main1::CeleStial});
  return {};
}

std::pair<std::string, std::string> OccultInformation(int occult, int level) {
  if (level >= kTopSecretLevel)
    return {fmt::format("Lv.{}天灵释放技能后，回复我方全体英雄{}%生命", level, level + 10), "已满级"};
  return {level == 0 ? "Lv.0 请升至下一级开启" : OccultEffect(occult, level),
          OccultEffect(occult, level + 1)};
}

}  // namespace veyloran::growth
