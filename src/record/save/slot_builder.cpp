#include "record/save/slot_builder.h"

#include "record/save/documents.h"
#include "record/save/record_string.h"
#include "record/save/slot_loader.h"

namespace veyloran {

Result<> BuildSlot(const SlotFolder& slot, const SavedRecord& record) {
  // The first main file is what makes a slot count as existing, so it goes first and comes back last.
  for (const Path& old : {PathOf(slot, save::SlotFile::FirstMain), slot.path()}) {
    if (auto removed = RemoveAll(old); !removed) return removed;
  }
  if (auto created = CreateFolder(slot.path()); !created) return created;
  for (auto file = save::kSlotFiles.rbegin(); file != save::kSlotFiles.rend(); ++file) {
    if (auto saved = SaveXml(PathOf(slot, *file), WriteDocument(*file, record, slot.cipher)); !saved)
      return saved;
  }
  return {};
}

Result<> StartJoin1_0(const SlotFolder& slot, std::string_view recordString, DateTime now, Random& random,
                      MainDataSave& record) {
  auto parsed = ParseRecordString(recordString, random);
  if (!parsed) return parsed.failure();
  parsed->LastTimeL = now.WholeSecond();
  if (auto built = BuildSlot(slot, *parsed); !built) return built;
  return ReadAllDate(slot, now, record);
}

}  // namespace veyloran
