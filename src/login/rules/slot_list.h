#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "login/rules/account_commands.h"
#include "login/rules/slot_file.h"

namespace veyloran::login {

enum class SlotMark { None, New, Grey, Own };

struct SlotEntry {
  int slot;  ///< From 0.
  SlotMark mark = SlotMark::None;

  bool operator==(const SlotEntry&) const = default;
};

/// A slot as the player sees it: a server, counted from 1.
std::string SlotName(int slot);

/// The slots on offer and the one that the enter key opens. Slots belong to the device, not to an account.
class SlotList {
 public:
  explicit SlotList(SlotFile& file);

  /// The chosen slot: at first the one entered last.
  std::optional<int> ReceiveNum;
  /// What the slot bar says.
  std::string Label() const;

  /// Adds a slot, which has no save until it is entered.
  Outcome<> AddQ();
  /// Stores the chosen slot as the one entered last.
  Outcome<> NoteEntry();
  /// Takes over what a login tells of the account's slots. It removes no slot and overrides no choice.
  void ApplyLogin(const LoginReply& reply);
  /// Adds the ranges of a server-page reply to their page and gives the page; nothing for a garbled reply.
  std::optional<int> ReceiveServer(const ReplyFields& reply);

  // The three lists that the slot panel can show.
  std::vector<SlotEntry> AllSlots() const;
  std::vector<SlotEntry> OwnSlots() const;
  /// Each range of the page, from its last slot down.
  std::vector<SlotEntry> PageSlots(int page) const;

 private:
  struct SlotRange {
    int first;
    int last;
    SlotMark mark;
  };

  SlotFile& file_;
  SlotFile::Slots slots_;
  std::vector<int> OwnServer;
  std::map<int, std::vector<SlotRange>> ServerSave;  ///< By server page.
};

}  // namespace veyloran::login
