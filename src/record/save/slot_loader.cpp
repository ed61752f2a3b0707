/*
 * Loads a slot's files into a fresh record and moves its saved part to the caller only when
 * everything has succeeded. Entering a slot without a save builds one first, and that path comes
 * back here through ReadAllDate. Entering an existing slot also writes the entry time, together
 * with any repairs the load had to make.
 */
#include "record/save/slot_loader.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "record/new_player.h"
#include "record/save/documents.h"
#include "record/save/reconcile.h"
#include "record/save/record_string.h"
#include "record/save/slot_builder.h"
#include "record/save/xml_fun.h"

namespace veyloran {
namespace {

struct LoadedSlot {
  MainDataSave record;
  bool reconciled = false;  ///< The record differs from the files.
};

Result<LoadedSlot> Load(const SlotFolder& slot, DateTime now) {
  // A group that its file lacks keeps a new player's values.
  Random random(0);
  LoadedSlot loaded{NewPlayer(slot.number, now, random)};
  MainDataSave& record = loaded.record;
  record.AllCharInfor = HeroTemplates();
  for (const save::SlotFile file : save::kSlotFiles) {
    if (file == save::SlotFile::SendNum) continue;
    if (const auto read = ReadSlotFile(slot, file, record); !read) return read.failure();
  }

  // The folder may have been copied from another slot.
  record.ServerNum = std::to_string(slot.number);
  // Needs the event window that the loop has just read, so it cannot move above it.
  record.SRDays = record.Window(TimedEvent::SevenRanking).DayNumber(now);
  loaded.reconciled = save::Reconcile(record);
  if (loaded.reconciled)
    LogWarning("the files of {} disagreed after an interrupted save", slot.path().string());
  return loaded;
}

/// Saves the entry time, and everything else if the load had to reconcile the files.
Result<> Stamp(const SlotFolder& slot, LoadedSlot& loaded) {
  Result<> outcome;
  // The save methods return nothing, so the listener carries a failure out. If several saves fail,
  // the last error is the one returned.
  XMLFun writer(loaded.record, slot, [&](const Error& error) { outcome = error; });
  if (auto started = writer.StartPath(); !started) return started;
  if (loaded.reconciled) {
    writer.AllXML();
  } else {
    writer.UpateM0({Main0::MainIn});
  }
  return outcome;
}

}  // namespace

Result<> ReadAllDate(const SlotFolder& slot, DateTime now, MainDataSave& record) {
  auto loaded = Load(slot, now);
  if (!loaded) return loaded.failure();
  record.Saved() = std::move(loaded->record.Saved());
  return {};
}

Result<> EnterSlot(const SlotFolder& slot, DateTime now, Random& random, MainDataSave& record) {
  if (!slot.HasSave()) return StartJoin1_0(slot, InforContAll(slot.number, now, random), now, random, record);

  auto loaded = Load(slot, now);
  if (!loaded) return loaded.failure();
  // Set before stamping, because the writer takes the time from this record. If the stamp fails,
  // the caller's record still holds its old values.
  loaded->record.LastTimeL = now.WholeSecond();
  if (auto stamped = Stamp(slot, *loaded); !stamped) return stamped;
  record.Saved() = std::move(loaded->record.Saved());
  return {};
}

Result<SlotSummary> HaveGradeEX(const SlotFolder& slot) {
  if (!slot.HasSave()) return SlotSummary{};
  SavedRecord record;
  if (const auto read = ReadSlotFile(slot, save::SlotFile::FirstMain, record); !read) return read.failure();
  return SlotSummary{record.LastTimeL, record.MainGrade, record.MainEX};
}

}  // namespace veyloran
