#pragma once

// The rebirth hall: a hero gives back its growth, and fragments turn into souls.

#include "hub/rules/player.h"

namespace veyloran::growth {

inline constexpr Prop kRebirthPrice{props::kCrystal, 200};
inline constexpr int kSoulsPerFragment = 25;
inline constexpr const char* kNoHeroToRebirth = "请先选择重生人物";

/// The owned heroes above level 0, the lowest level first.
std::vector<HeroId> RebirthCandidates(const MainDataSave& data);
/// What a rebirth gives back: gold, fragments, talent gems, food, orbs.
PropList RebirthRefund(const MainDataSave& data, HeroId hero);
/// Returns a hero to level 0 and one star, without talent or awakening. What it wears stays.
Outcome<> ReceiveRoleReborn(Player& player, HeroId hero);

/// The fragments held, of owned and other heroes, in roster order.
PropList HeldFragments(const MainDataSave& data);
/// Converts fragments. Gives the souls.
Outcome<PropList> ReceiveRArtifice(Player& player, const Prop& fragments);

}  // namespace veyloran::growth
