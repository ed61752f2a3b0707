/*
 * Measures saving one group of a slot, the bare file operations to compare it with, and loading a
 * whole slot. Each benchmark writes its own TestSlot before its loop. They report real time,
 * because waiting for the disk uses hardly any processor time.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "record/save/slot_loader.h"
#include "record/save/xml_fun.h"
#include "support/test_slot.h"

namespace veyloran {
namespace {

/// Rewrites and saves the first group of the first main file.
void SaveGroup(benchmark::State& state) {
  MainDataSave record = NewPlayer();
  const TestSlot saved(record);
  XMLFun writer(record, saved.slot, [&](const Error& error) { state.SkipWithError(error.message.c_str()); });
  if (!writer.StartPath()) return state.SkipWithError("the slot does not load");
  for (auto _ : state) {
    // The value changes in each pass, so no save repeats the one before.
    ++record.MainEX;
    writer.UpateM0({Main0::MainIn});
  }
}
BENCHMARK(SaveGroup)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What the disk alone asks for as many bytes: write, flush, rename.
void SaveFloor(benchmark::State& state) {
  const TestSlot saved(NewPlayer());
  const std::string bytes = saved.Files().at("MainCont0.xml");
  const std::string path = saved.slot.path() / "MainCont0.xml";
  const std::string temporary = path + ".tmp";
  for (auto _ : state) {
    // O_EXCL makes open fail if the temporary file exists; the rename that ends a pass frees the
    // name for the next.
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // The flush precedes the rename, so the final name goes to a file whose bytes have been
    // flushed. A failed open gives -1, on which write fails and the rest is skipped.
    const bool done = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0 &&
                      close(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (!done) state.SkipWithError("the file cannot be written");
  }
}
BENCHMARK(SaveFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// Loads 32 heroes, 600 pieces and 360 runes.
void SlotLoad(benchmark::State& state) {
  const TestSlot saved(CollectorRecord());
  // One record takes every load, so passes after the first read into a record already filled.
  MainDataSave record;
  for (auto _ : state) {
    if (!ReadAllDate(saved.slot, kTestNow, record)) state.SkipWithError("the slot does not load");
  }
}
BENCHMARK(SlotLoad)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyloran
