#pragma once

#include "social/guild/guild_hall.h"

namespace veyloran::social {

/// Two pages: the day's offerings, and the secret arts.
class GuildOfferingHall : public GuildHall {
 public:
  GuildOfferingHall(Site site, Walk walk);

  void Enter() override;
  void Draw() override;

 private:
  void ConsecrationShow() const;
  void ClickConsecrationData(int tier);
  /// Draws the selected art.
  void SecretSwitchData() const;
  /// What its next level costs, beside what the bag holds.
  void StarPropShow() const;
  void ClickUpgrade();

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  Node& tiers_ = view.Get("tiers");
  KeyParent& arts_ = view.Get<KeyParent>("arts");
};

}  // namespace veyloran::social
