/*
 * Moves a hero through its stages with a won flag and a list: a victory sets AwakenComplete,
 * buying a choice appends to RoleAwakenType and clears the flag, and the next battle is then
 * allowed. Every check comes before the first change, so a refusal leaves the player's data as it
 * was.
 */
#include "heroes/awakening/awakening_rules.h"

#include "hub/rules/hero_growth.h"
#include "platform/base/text.h"

namespace veyloran::heroes {
namespace {

constexpr Prop kSuppressionPrice{props::kSuppressJade, 1};

bool IsFullyAwake(const MainDataSave& data, HeroId hero) {
  return data.Hero(hero).AwakeningCount() >= kAwakeningSteps;
}

/// Winning a stage and buying its choice both end its suppression.
void SetStageWon(Player& player, HeroId hero, bool won) {
  player.data.AwakenSuppress[hero] = false;
  // Cleared by a purchase, this lets CanChallengeAwakening pass again unless the hero is fully
  // awake.
  player.data.AwakenComplete[hero] = won;
  player.XMLFun.UpateM5({Main5::Awaken});
}

}  // namespace

Outcome<> SendAwakenSuppress(Player& player, std::optional<HeroId> hero) {
  if (!hero) return Refusal{kChooseAHero};
  if (player.data.AwakenSuppress[*hero]) return Refusal{"已压制"};
  if (!player.Has(kSuppressionPrice)) return Refusal{"灵威宝玉, 不足"};
  if (IsFullyAwake(player.data, *hero)) return Refusal{"已经全部觉醒"};
  player.data.AwakenSuppress[*hero] = true;
  player.Spend({kSuppressionPrice});
  player.XMLFun.UpateM5({Main5::Awaken});
  return {};
}

Outcome<> CanChallengeAwakening(const MainDataSave& data, std::optional<HeroId> hero) {
  if (!hero) return Refusal{"请选择觉醒人物"};
  if (IsFullyAwake(data, *hero)) return Refusal{"已全部觉醒完毕"};
  if (data.AwakenComplete[*hero]) return Refusal{"本阶段以觉醒请选择属性"};
  return {};
}

void ReceiveAwakenChall(Player& player, HeroId hero, bool victory) {
  if (victory) SetStageWon(player, hero, true);
}

Outcome<> SendAwakenAS(Player& player, HeroId hero, int choice) {
  if (!player.data.AwakenComplete[hero] || IsFullyAwake(player.data, hero)) return Refusal{};
  if (!player.Has(AwakeningPrice(choice))) return Refusal{"觉醒宝珠不足"};
  // The position in the list is the stage, so choices must be appended in order; the socket looks
  // up its orb by this index.
  player.AllCT(hero).RoleAwakenType.push_back(choice);
  player.AllRoleAttri0(hero, {AwakeningGain(choice)});
  player.Spend({AwakeningPrice(choice)});
  player.RoleXml(hero);
  SetStageWon(player, hero, false);
  return {};
}

std::string AwakeningText(int choice) {
  const auto [type, amount] = AwakeningGain(choice);
  return fmt::format("{}+{}%", LocalData::AllAttri[type], ShownText(amount));
}

}  // namespace veyloran::heroes
