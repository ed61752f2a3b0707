#pragma once

#include <functional>

#include "hub/panel.h"

namespace veyloran::social {

/// The places of the guild's window: its buildings, in their order, and the station that shows them.
enum class GuildPlace { Offerings, Tasks, Boss, WishPool, Station };

/// The inside of one of the guild's buildings. It fills the screen and has its own back key.
class GuildHall : public Screen {
 public:
  using Walk = std::function<void(GuildPlace)>;

  GuildHall(Site site, Walk walk) : Screen(site), walk_(std::move(walk)) {
    view.Bind("back", [this] { WalkTo(GuildPlace::Station); });
  }

  /// The player comes in: forgets what was chosen on the last visit.
  virtual void Enter() {}
  /// After that, and whenever the guild's window opens again on this hall.
  virtual void Draw() = 0;

 protected:
  void WalkTo(GuildPlace place) const { walk_(place); }

 private:
  Walk walk_;
};

}  // namespace veyloran::social
