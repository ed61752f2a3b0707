/*
 * Tracks how many slots there are, which one is chosen and which ones an account or server page
 * lists. The count and the last entered slot come from the slot file and go back through AddQ and
 * NoteEntry; the lists of own slots and pages live in memory only. The file is held by reference
 * and must outlive the list.
 */
#include "login/rules/slot_list.h"

#include <fmt/format.h>

#include <algorithm>

namespace veyloran::login {
namespace {

SlotMark MarkOfState(int state) {
  return state == 1 ? SlotMark::New : state == 2 ? SlotMark::Grey : SlotMark::None;
}

}  // namespace

std::string SlotName(int slot) { return fmt::format("{}区服务器", slot + 1); }

SlotList::SlotList(SlotFile& file) : file_(file), slots_(file.ServerTakeXml()) {
  ReceiveNum = slots_.LastServer;
}

std::string SlotList::Label() const { return ReceiveNum ? SlotName(*ReceiveNum) : "请选择服务器"; }

Outcome<> SlotList::AddQ() {
  // The new slot's number is the old count: with three slots, 0 to 2, it is slot 3, shown as 4.
  ++slots_.ServeraAllNum;
  return file_.ServerSaveXml(slots_);
}

Outcome<> SlotList::NoteEntry() {
  slots_.LastServer = ReceiveNum;
  return file_.ServerSaveXml(slots_);
}

void SlotList::ApplyLogin(const LoginReply& reply) {
  // Nothing is written here; these values reach the file with the next AddQ or NoteEntry.
  slots_ = {std::max(slots_.ServeraAllNum, reply.slotCount), reply.lastSlot};
  // Without a last slot the newest one is suggested. With no slots at all that is -1, and the
  // choice stays empty.
  const int suggested = reply.lastSlot.value_or(slots_.ServeraAllNum - 1);
  if (!ReceiveNum && suggested >= 0 && suggested < slots_.ServeraAllNum) ReceiveNum = suggested;
  OwnServer = reply.ownSlots;
}

std::optional<int> SlotList::ReceiveServer(const ReplyFields& reply) {
  const int page = reply.Number(0, 0);
  // Ranges wait here until the whole reply has proved sound, so a garbled one adds nothing to its
  // page.
  std::vector<SlotRange> ranges;
  if (reply.Text(1) != kNone) {
    const ReplyFields list = reply.Nested(1, "*");
    for (size_t index = 0; index < list.size(); ++index) {
      const ReplyFields range = list.Nested(index, "_").Expect(3);
      ranges.push_back({range.Number(0, 0, SlotFile::kMostSlots), range.Number(1, 0, SlotFile::kMostSlots),
                        MarkOfState(range.Number(2))});
    }
  }
  if (!reply.sound()) return std::nullopt;
  std::ranges::copy(ranges, std::back_inserter(ServerSave[page]));
  return page;
}

std::vector<SlotEntry> SlotList::AllSlots() const {
  std::vector<SlotEntry> entries;
  for (int slot = 0; slot < slots_.ServeraAllNum; ++slot) entries.push_back({slot});
  return entries;
}

std::vector<SlotEntry> SlotList::OwnSlots() const {
  std::vector<SlotEntry> entries;
  for (const int slot : OwnServer) entries.push_back({slot, SlotMark::Own});
  return entries;
}

std::vector<SlotEntry> SlotList::PageSlots(int page) const {
  std::vector<SlotEntry> entries;
  if (!ServerSave.contains(page)) return entries;
  for (const SlotRange& range : ServerSave.at(page)) {
    // "10_19_1*0_9_0" lists slots 19 down to 10 as new, then 9 down to 0 without a mark.
    for (int slot = range.last; slot >= range.first; --slot) entries.push_back({slot, range.mark});
  }
  return entries;
}

}  // namespace veyloran::login
