/*
 * Fills a wheel with ten copies of the wished hero's fragment, turns it for a fixed time, then
 * empties it and opens the reward pop-up.
 */
#include "social/guild/wish_effect.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace veyloran::social {
namespace {

constexpr int kSlots = 10;
constexpr float kWheelRadius = 180;
/// Long enough for the gifts' toasts to clear the place of the pop-up.
constexpr double kTurnSeconds = 2.4;

}  // namespace

void UnionWishEffect::RoleShow(const Prop& fragments) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // Spreads the slots evenly, 36 degrees apart: slot 0 lies at (180, 0) and slot 5 opposite, at
    // (-180, 0).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(slot) / kSlots;
    wheel_.AddItem<PropIcon>()
        .Show(fragments.id)
        .SetPosition({kWheelRadius * std::cos(angle), kWheelRadius * std::sin(angle)});
  }
  view.SetActive(true).Play("social-wish#turn");
  GenClass.PlaySound("summon");
  // The fragments are captured by value because the caller's list may be gone when the timer
  // fires.
  view.After(kTurnSeconds, [this, fragments] { EndState(fragments); });
}

void UnionWishEffect::EndState(const Prop& fragments) const {
  wheel_.Clear();
  view.SetActive(false);
  GenClass.RewardIShow({{fragments.id, fmt::format("X{}", fragments.count)}}, {.title = "心愿达成"});
}

}  // namespace veyloran::social
