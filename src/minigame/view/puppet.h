#pragma once

#include <string>

#include "platform/scene/node.h"

namespace veyloran::minigame {

/// The player or a boss: the cut-out of the layout "minigame/<name>", facing right, with its feet at the
/// origin. Its gait and what the rest of its body does are two clips that play side by side.
class Puppet {
 public:
  Puppet(Node& parent, std::string_view name);

  Node& view() const { return view_; }
  void SetWalking(bool walking);
  /// Plays its attack, unless it is in the middle of it, and goes back to idling.
  void Attack();

 private:
  std::string clips_;  ///< what the names of its own clips begin with
  Node& view_;
  Node& body_;
  bool walking_ = false;
  bool attacking_ = false;
};

}  // namespace veyloran::minigame
