#pragma once

// The lucky draw: crystal buys draws from a board of sixteen prizes in five tiers.
#include "economy/activities/event_reward.h"

namespace veyloran::economy {

inline constexpr int kLuckyCells = 16;
/// Paid once in a window, for its adverts.
inline constexpr Prop kLuckyBonus{props::kCrystal, 1000};
inline constexpr AdvertDebt kLuckyBonusDebt{10, &SavedRecord::LuckyDAR, Main6::LuckyDraw};

struct LuckyDrawResult {
  PropList prizes;
  int lastCell = 0;
};

/// Takes the price and grants the prizes.
Outcome<LuckyDrawResult> SendLuckyDraw(Player& player, Draws draws);
Outcome<PropList> ClaimLuckyBonus(Player& player);

}  // namespace veyloran::economy
