#pragma once

// How attributes and combat value change in the record. Features go through `Player`, which also has the
// header redrawn.

#include "record/main_data_save.h"

namespace veyloran::attributes {

/// Adds to the hero's combat value and to the player's total power.
void AddPower(MainDataSave& data, HeroId hero, double power);

/// Adds bonuses and what they are worth. A percentage is taken of the base value as it is now, once.
void AddBonuses(MainDataSave& data, HeroId hero, const AttributeList& bonuses);

/// Puts the record back to that of a hero just gained, without attributes; its combat value stays.
void Reset(MainDataSave& data, HeroId hero);

/// Resets the record, then adds the base attributes of the hero's class and every account-wide bonus.
void BuildNewHero(MainDataSave& data, HeroId hero);

}  // namespace veyloran::attributes
