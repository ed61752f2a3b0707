#include "support/test_player.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "record/save/record_string.h"
#include "record/save/slot_loader.h"

namespace veyloran {
namespace {

void Require(const Result<>& result) {
  if (!result) throw std::runtime_error(result.error());
}

/// The section, group and field in which two record strings first differ, with both values.
std::string FirstDifference(std::string_view memory, std::string_view disk) {
  std::string place;
  for (const auto& [level, separator] : {std::pair{"section", "￥"}, {"group", "$"}, {"field", "&"}}) {
    const auto inMemory = Split(memory, separator);
    const auto onDisk = Split(disk, separator);
    const auto [ours, theirs] = std::ranges::mismatch(inMemory, onDisk);
    if (ours == inMemory.end() || theirs == onDisk.end()) break;
    place += fmt::format("{} {} ", level, ours - inMemory.begin());
    memory = *ours;
    disk = *theirs;
  }
  return fmt::format("{}of the record string is \"{}\" in memory but \"{}\" on disk", place, memory, disk);
}

}  // namespace

TestPlayerParts::TestPlayerParts(DateTime now, std::uint64_t seed)
    : slot{folder.path(), 0, *GeneralClass2::WithKey(Settings().Text("save.key"))},
      testClock(now),
      dice(seed),
      writer(record, slot, [](const Error& error) { ADD_FAILURE() << error.message; }) {
  Require(EnterSlot(slot, now, dice, record));
  record.StartState();
  Require(writer.StartPath());
}

TestPlayer::TestPlayer(DateTime now, std::uint64_t seed)
    : TestPlayerParts(now, seed), Player(record, writer, dice, testClock) {}

TestPlayer::TestPlayer(Random& random, DateTime now)
    : TestPlayerParts(now, 1), Player(record, writer, random, testClock) {}

void TestPlayer::Give(std::string_view props) {
  SaveAllProp(PropList::Of(props), GrantType::WithGear);
  SaveAll();
}

void TestPlayer::SaveAll() {
  writer.AllXML2();
  writer.SaveMailbox();
}

MainDataSave TestPlayer::Reloaded() const {
  MainDataSave loaded;
  Require(ReadAllDate(slot, clock.Now(), loaded));
  return loaded;
}

testing::AssertionResult TestPlayer::IsSaved() const {
  MainDataSave loaded = Reloaded();
  loaded.SRDays = data.SRDays;  // Never read back: the loader works it out from the clock.
  if (loaded.Saved() == data.Saved()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << FirstDifference(RecordString(data), RecordString(loaded));
}

}  // namespace veyloran
