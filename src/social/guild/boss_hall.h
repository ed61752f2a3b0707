#pragma once

#include "social/guild/guild_hall.h"
#include "social/ranks/damage_board.h"
#include "social/ranks/reward_tiers.h"

namespace veyloran::social {

/// The chain of six guild bosses, of which only the current one can be fought.
class GuildBossHall : public GuildHall {
 public:
  GuildBossHall(Site site, Walk walk);

  void Draw() override;

 private:
  /// Draws the boss whose tab is selected.
  void NowBossState() const;
  void SimpleRanking() const;
  std::string_view OwnRanking() const;
  void LineUpJump();

  KeyParent& tabs_ = view.Get<KeyParent>("bosses");
  DamageRankingPopup ranking_{Part("ranking")};
  RewardTiersPopup tiers_{Part("rank-rewards")};
};

}  // namespace veyloran::social
