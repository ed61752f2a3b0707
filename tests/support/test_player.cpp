/*
 * Builds a player on a slot in a temporary folder, with the default settings' key.
 * `TestPlayerParts` owns the record, clock, dice and writer, and `Player` works on them.
 * `Reloaded` and `IsSaved` go back to the slot to check what was written.
 */
#include "support/test_player.h"

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/base/settings.h"
#include "record/save/slot_loader.h"

namespace veyloran {

TestPlayerParts::TestPlayerParts(DateTime now, std::uint64_t seed)
    : slot{folder.path(), 0, *GeneralClass2::WithKey(Settings().Text("save.key"))},
      testClock(now),
      dice(seed),
      writer(record, slot, [](const Error& error) { ADD_FAILURE() << error.message; }) {
  // Runs in the first base class, so the record is loaded and the writer started before `Player`
  // is constructed with them.
  drive::Require(EnterSlot(slot, now, dice, record));
  record.StartState();
  drive::Require(writer.StartPath());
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
  // Loaded into a record of its own, so the one in memory stays untouched.
  MainDataSave loaded;
  drive::Require(ReadAllDate(slot, clock.Now(), loaded));
  return loaded;
}

testing::AssertionResult TestPlayer::IsSaved() const {
  const auto same = drive::CompareWithSlot(data, slot, clock.Now());
  return same ? testing::AssertionSuccess() : testing::AssertionFailure() << same.error();
}

}  // namespace veyloran
