#include "support/test_player.h"

#include <algorithm>
#include <stdexcept>

#include "drive/commands.h"
#include "platform/base/settings.h"
#include "record/save/slot_loader.h"

namespace veyloran {
namespace {

void Require(const Result<>& result) {
  if (!result) throw std::runtime_error(result.error());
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
  const auto same = drive::CompareWithSlot(data, slot, clock.Now());
  return same ? testing::AssertionSuccess() : testing::AssertionFailure() << same.error();
}

}  // namespace veyloran
