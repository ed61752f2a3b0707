#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

// A hero awakens ten times. Each stage is a battle against five copies of it, which a jade may weaken first;
// the victory unlocks one choice, bought with orbs.

inline constexpr const char* kChooseAHero = "请选择人物";

/// Spends a jade to halve the enemies of the hero's stage, until that is won.
Outcome<> SendAwakenSuppress(Player& player, std::optional<HeroId> hero);
Outcome<> CanChallengeAwakening(const MainDataSave& data, std::optional<HeroId> hero);
/// Settles the stage's battle; a defeat changes nothing.
void ReceiveAwakenChall(Player& player, HeroId hero, bool victory);
/// Buys the choice of the stage that has been won.
Outcome<> SendAwakenAS(Player& player, HeroId hero, int choice);

/// A choice in words: "攻击加成+10%".
std::string AwakeningText(int choice);

}  // namespace veyloran::heroes
