#pragma once

#include <string_view>

#include "record/main_data_save.h"
#include "record/save/slot_folder.h"

namespace veyloran {

/// Empties the slot's folder and writes its sixteen files from `record`. The slot has a save only once the
/// last of them is written.
Result<> BuildSlot(const SlotFolder& slot, const SavedRecord& record);

/// Builds the slot from a record string, with `now` as its entry time, and loads it into `record`. A string
/// that cannot be read leaves the folder as it was.
Result<> StartJoin1_0(const SlotFolder& slot, std::string_view recordString, DateTime now, Random& random,
                      MainDataSave& record);

}  // namespace veyloran
