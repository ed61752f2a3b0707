#pragma once

// The abyss cavern: thirteen groups of six caves, cleared in order. Every run that pays costs buns.
#include "battle/battle.h"
#include "hub/rules/player.h"

namespace veyloran::pve {

enum class CaveState { Cleared, Next, Ahead };

CaveState StateOfCave(const MainDataSave& data, battle::mode::Cave cave);
int CavePower(battle::mode::Cave cave);
/// The buns of one run.
Prop CaveRunPrice(battle::mode::Cave cave);

Outcome<> CanAffordCave(const Player& player, battle::mode::Cave cave, int runs = 1);
/// Settles a fight for the next cave; a defeat costs nothing. Gives what was granted.
PropList ReceiveCaveChall(Player& player, const battle::BattleResult& result);
/// Runs through a cleared cave `runs` times. Gives what was granted.
Outcome<PropList> SendCaveSweep(Player& player, battle::mode::Cave cave, int runs);

}  // namespace veyloran::pve
