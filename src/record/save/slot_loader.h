#pragma once

#include "record/main_data_save.h"
#include "record/save/slot_folder.h"

namespace veyloran {

/// Replaces the saved part of `record` by what the slot's files hold, and changes no file. A damaged slot
/// gives an error that names the file and leaves `record` as it was.
Result<> ReadAllDate(const SlotFolder& slot, DateTime now, MainDataSave& record);

/// Enters a slot at `now`: builds a new player's when it has no save, and otherwise loads it and, only if
/// that succeeded, stamps the entry time into it.
Result<> EnterSlot(const SlotFolder& slot, DateTime now, Random& random, MainDataSave& record);

/// What the slot list shows of a slot; the defaults are those of a slot without a save.
struct SlotSummary {
  DateTime lastEntry = DateTime::Never();
  int level = 0;
  int experience = 0;

  bool operator==(const SlotSummary&) const = default;
};
Result<SlotSummary> HaveGradeEX(const SlotFolder& slot);

}  // namespace veyloran
