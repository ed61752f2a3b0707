/*
 * Switches a figure's clips on two nodes: the gait on the whole view, attack and idling on the
 * body, so neither interrupts the other.
 */
#include "minigame/view/puppet.h"

#include <utility>

#include "platform/base/text.h"

namespace veyloran::minigame {
namespace {

constexpr const char* kStand = "minigame#stand";

}  // namespace

Puppet::Puppet(Node& parent, std::string_view name)
    : clips_(fmt::format("minigame#{}-", name)),
      view_(parent.Instantiate(fmt::format("minigame/{}", name))),
      body_(view_.Get("body")) {
  view_.Play(kStand);
  body_.Play(clips_ + "idle");
}

void Puppet::SetWalking(bool walking) {
  // Playing only on a change keeps repeated calls from restarting the gait.
  if (std::exchange(walking_, walking) != walking) view_.Play(walking ? clips_ + "walk" : kStand);
}

void Puppet::Attack() {
  // The flag holds until the clip's end callback clears it.
  if (std::exchange(attacking_, true)) return;
  body_.Play(clips_ + "attack", [this] {
    attacking_ = false;
    body_.Play(clips_ + "idle");
  });
}

}  // namespace veyloran::minigame
