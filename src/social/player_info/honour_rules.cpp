/*
 * Decides what achievements and badges are worth and applies claims and raises to the player. An
 * achievement's stage is derived on demand from two saved numbers, the stages claimed and the
 * progress made, and a claim only moves the first one on. A badge raise adds its gain to the
 * heroes' attributes at once, while the totals are summed afresh from the badge levels for
 * display.
 */
#include "social/player_info/honour_rules.h"

#include "hub/rules/account_bonuses.h"
#include "hub/rules/prices.h"
#include "platform/base/text.h"

namespace veyloran::social {
namespace {

// The length of the first row of `AchiC` serves as the stage count of every achievement.
constexpr int kStages = std::ssize(LocalData::AchiC[0]);
/// The achievements' texts; "_" stands for the target.
constexpr std::array<std::string_view, kAchievementCount> AchiEx{
    "将天灵提升至_级", "追捕Boss数量_人", "金币购买_次", "每日任务_个",
    "史实召唤_次",     "粮食购买_次",     "英灵塔_层"};
/// What each of their stages pays.
constexpr std::array<std::string_view, kAchievementCount> AchiProp{
    "0_0*50%1_8*100", "0_0*50%0_2*300",   "0_0*50%0_1*100000", "0_0*50%0_5*200",
    "0_0*50%1_7*2",   "0_0*50%0_6*50000", "0_0*50%0_3*300"};

/// Gives every owned hero what the badge's next level adds.
void ReceivePlayerBadge2(Player& player, int badge) {
  // The first level adds the base and each later one the growth, so three raises from 0 add base +
  // 2 × growth.
  const bool first = player.data.BadgeGrade[badge] == 0;
  AttributeList step;
  for (const BadgeBonus& entry : LocalData::BadgeAttri(badge))
    step.push_back({entry.type, first ? entry.base : entry.growth});
  player.AllRoleAttri1(step);
}

}  // namespace

AchievementStage AchievementStageOf(const MainDataSave& data, int type) {
  const int claimed = data.NowAchStage.at(type);
  // The clamp keeps the index on the last stage once everything is claimed: with seven stages, 7
  // claimed still reads index 6.
  const int target = LocalData::AchiC[type][std::clamp(claimed, 0, kStages - 1)];
  return {.text = ReplaceAll(AchiEx[type], "_", std::to_string(target)),
          .reward = PropList::Of(AchiProp[type]),
          .progress = data.NowAchNum[type],
          .target = target,
          .finished = claimed >= kStages};
}

Outcome<PropList> ReceivePlayerAchi(Player& player, int type) {
  const AchievementStage stage = AchievementStageOf(player.data, type);
  if (stage.finished) return Refusal{};
  if (stage.progress < stage.target) return Refusal{"成就未达成"};
  // `stage` was taken before this step, so the reward granted below is that of the stage just
  // claimed.
  ++player.data.NowAchStage[type];
  PropList granted = player.SaveAllXmlG(stage.reward, {}, GrantType::WithHeroes);
  player.XMLFun.UpateM0({Main0::NowAchStage});
  return granted;
}

Outcome<> ReceivePlayerBadge(Player& player, int badge) {
  if (player.data.BadgeGrade.at(badge) >= kTopBadgeLevel) return Refusal{"徽章已满级"};
  if (!player.Has(BadgePrice(badge))) return Refusal{"徽章碎片不足"};
  // This must run before the level goes up, because it tells a first raise by the level still
  // being 0.
  ReceivePlayerBadge2(player, badge);
  player.Spend({BadgePrice(badge)});
  ++player.data.BadgeGrade[badge];
  player.SaveHeroes({Main0::MainIn, Main0::BadgeGrade});
  return {};
}

EnumArray<Attribute, float, kAttributeCount> BadgeTotals(const MainDataSave& data) {
  EnumArray<Attribute, float, kAttributeCount> totals{};
  for (int badge = 0; badge < LocalData::kBadgeCount; ++badge)
    for (const auto& [type, amount] : BadgeLevelBonus(badge, data.BadgeGrade[badge])) totals[type] += amount;
  return totals;
}

}  // namespace veyloran::social
