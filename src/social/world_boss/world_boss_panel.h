#pragma once

#include "social/ranks/damage_board.h"
#include "social/ranks/reward_tiers.h"

namespace veyloran::social {

/// The world boss's window: the boss, the day's damage and what it earns.
class WorldBossFunction : public Panel {
 public:
  explicit WorldBossFunction(Site site);

  void StartState() override;

 private:
  /// The top-three board.
  void Front2ChangeShow() const;
  void ClickChall();
  void InjuryRewardInterfaceShow();
  /// The keys of the damage rewards.
  void AddHandle() const;
  void ClickAddRData(int tier);

  DamageRankingPopup ranking_{Part("ranking")};
  RewardTiersPopup tiers_{Part("rank-rewards")};
  LightPopup killRewards_{Part("kill-rewards")};
  LightPopup damageRewards_{Part("damage-rewards")};
  ScrollView& rows_ = damageRewards_.view.Get<ScrollView>("rows");
};

}  // namespace veyloran::social
