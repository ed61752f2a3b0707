#pragma once

#include "record/main_data_save.h"

namespace veyloran {

/// The record of a player who enters `slot` for the first time at `now`, complete and ready to play.
MainDataSave NewPlayer(int slot, DateTime now, Random& random);

/// The same on slot 0 with a fixed seed: the starting point of tests and tools.
MainDataSave NewPlayer(DateTime now = DateTime(2027, 6, 9, 10, 0, 0));

/// Marks `hero` as owned and gives it the base attributes of its class with their combat value, but no
/// account-wide bonus and no share in the total power. Play gains heroes through the ledger instead.
CharacterData& AddPlainHero(SavedRecord& record, HeroId hero);

}  // namespace veyloran
