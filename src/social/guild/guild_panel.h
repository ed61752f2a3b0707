#pragma once

#include <array>
#include <memory>

#include "social/guild/guild_hall.h"

namespace veyloran::social {

/// The guild's window: the station with its five buildings, or the inside of one of them.
class UnionFunction : public Panel {
 public:
  explicit UnionFunction(Site site);

  void StartState() override;

 private:
  void WalkTo(GuildPlace place);
  /// Builds a hall when it is first entered.
  GuildHall& HallAt(GuildPlace place);
  template <typename Hall>
  std::unique_ptr<GuildHall> Build(std::string_view layout);
  void RedDotTips() const;

  Node& station_ = view.Get("station");
  std::array<std::unique_ptr<GuildHall>, static_cast<size_t>(GuildPlace::Station)> halls_;
  GuildPlace place_ = GuildPlace::Station;
};

}  // namespace veyloran::social
