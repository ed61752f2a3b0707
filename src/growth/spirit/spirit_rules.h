#pragma once

// The celestial spirit: one grade, one skill and four secret arts, shared by the three spirits. Grade and
// skill raise the heroes owned at that moment; the secret arts act in battle.

#include "hub/rules/player.h"

namespace veyloran::growth {

// The grade. Its orbs are `SpiritGradePrice`.
inline constexpr int kSpiritSteps = std::ssize(LocalData::CSAttri);
constexpr Prop SpiritGradeGold(int grade) { return {props::kGold, 1000 * grade + 1000}; }
/// All that one step of the cycle has given by `grade`.
AttributeAmount SpiritStepTotal(int grade, int step);
Outcome<> ReceiveCeleStialUpGrade(Player& player);

/// One attempt at the skill's next level; true when it is reached. A failure costs as much, and makes the
/// next attempt likelier.
Outcome<bool> ReceiveCeleStialSkill1(Player& player);

// The secret arts.
inline constexpr int kOccultCount = 4;
Outcome<> ReceiveCeleStialOccult(Player& player, int occult);
/// What a secret art does at a level and at the next, in words.
std::pair<std::string, std::string> OccultInformation(int occult, int level);

}  // namespace veyloran::growth
