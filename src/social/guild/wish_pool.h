#pragma once

#include <optional>

#include "social/guild/guild_hall.h"
#include "social/guild/wish_effect.h"

namespace veyloran::social {

/// The wish pool: a slot for a hero, whose fragments the day's wish brings.
class GuildWishPool : public GuildHall {
 public:
  GuildWishPool(Site site, Walk walk);

  void Enter() override { wished_.reset(); }
  void Draw() override;

 private:
  /// Opens the chooser.
  void WishRoleFragmentShow();
  void ClickDetermineRole();
  void ClickWishKey();

  Node& chooser_ = view.Get("chooser");
  UnionWishEffect effect_{Part("effect")};
  std::optional<HeroId> marked_;  ///< in the chooser
  std::optional<HeroId> wished_;  ///< in the slot
};

}  // namespace veyloran::social
