#pragma once

#include "hub/light_popup.h"
#include "social/ranks/reward_tiers.h"

namespace veyloran::social {

/// The arena's window: the player's formation and standing, and the ten ranks around it.
class PKFunction : public Panel {
 public:
  explicit PKFunction(Site site);

  void StartState() override;

 private:
  /// The ladder.
  void RankingPrefabShow();
  void DrawOpponent(Node& row, const ArenaOpponent& opponent);
  /// The player's own side.
  void OnTheStageCharacterShow() const;
  /// Ranks, fights left and the red dot.
  void FixedInfor() const;
  void ChallAndSweep(int rank);
  void PurchaseInterfaceShow();
  /// The rewards for the day's wins.
  void AddHandle();
  void ClickAddRData(int reward);

  ScrollView& ladder_ = view.Get<ScrollView>("ladder");
  RewardTiersPopup tiers_{Part("rank-rewards")};
  LightPopup wins_{Part("win-rewards")};
};

}  // namespace veyloran::social
