#pragma once

#include <map>
#include <string>

#include "record/new_player.h"
#include "record/save/slot_folder.h"

namespace veyloran {

inline constexpr DateTime kTestNow(2027, 6, 9, 10, 0, 0);

/// A slot under the default save key in a folder that goes away with it.
struct TestSlot {
  /// Without a save.
  TestSlot();
  /// Built from `record`.
  explicit TestSlot(const SavedRecord& record);

  /// What the files hold now; throws when they cannot be loaded.
  MainDataSave Load(DateTime now = kTestNow) const;
  /// The bytes of every file, by name.
  std::map<std::string, std::string> Files() const;

  TemporaryFolder dataFolder;
  SlotFolder slot;
};

/// A player who owns all 32 heroes, each fully dressed, and whose stores hold 600 pieces and 360 runes.
MainDataSave CollectorRecord();

}  // namespace veyloran
