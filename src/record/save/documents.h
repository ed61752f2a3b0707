#pragma once

#include "platform/base/xml.h"
#include "record/save/schema.h"
#include "record/save/slot_folder.h"

// Between the record and the enciphered documents of a slot.

namespace veyloran::save {

Path PathOf(const SlotFolder& slot, SlotFile file);

XmlElement WriteGroup(const Group& group, const SavedRecord& record, const GeneralClass2& cipher);
XmlElement WriteDocument(SlotFile file, const SavedRecord& record, const GeneralClass2& cipher);

/// Reads one file into `record`. An error names the file and the value, and may leave the record half
/// changed.
Result<> ReadSlotFile(const SlotFolder& slot, SlotFile file, SavedRecord& record);

}  // namespace veyloran::save
