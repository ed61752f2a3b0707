/*
 * Derives a slot's folder from its number; a save exists once the first main file does.
 */
#include "record/save/slot_folder.h"

#include "record/save/documents.h"

namespace veyloran {

Path SlotFolder::path() const { return dataFolder / "SaveXml" / ("Q" + std::to_string(number)); }

bool SlotFolder::HasSave() const { return Exists(save::PathOf(*this, save::SlotFile::FirstMain)); }

}  // namespace veyloran
