#pragma once

#include "hub/rules/player.h"

namespace veyloran::heroes {

inline constexpr const char* kAllTalentsReached = "天赋已满";

/// The untrained slots whose gems the bag holds.
std::vector<int> TrainableSlots(const Player& player, HeroId hero);
bool AllSlotsTrained(const CharacterData& record);

/// Trains all the trainable slots, or none when the gold does not cover them all.
Outcome<> TalentTraining(Player& player, HeroId hero);
/// Advances to the next talent once all four slots are trained.
Outcome<> TalentUpGrade(Player& player, HeroId hero);

}  // namespace veyloran::heroes
