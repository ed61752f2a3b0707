#pragma once

#include "social/guild/guild_hall.h"

namespace veyloran::social {

/// The guild's five daily tasks.
class GuildTaskHall : public GuildHall {
 public:
  using GuildHall::GuildHall;

  void Draw() override;

 private:
  /// Claims a task that is done, or leads to where it can be done.
  void ClickTaskGoToData(int task);
  void GoTo(GuildTask task);
  void Claim(int task);
};

}  // namespace veyloran::social
