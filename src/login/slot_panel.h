#pragma once

#include <span>

#include "login/rules/login_link.h"
#include "login/rules/slot_list.h"
#include "platform/ui/label.h"
#include "platform/ui/notices.h"

namespace veyloran::login {

/// The list of slots, shown to the player as servers, and the label that names the chosen one.
class SlotPanel {
 public:
  SlotPanel(Node& view, Label& slotLabel, ActiveFalse& tips, LoginLink& link, SlotList& slots);

  /// Opens on the list of all slots.
  void ServerInterShow();
  /// Draws the slot label.
  void ReceiveDate() { ServerNow.SetText(slots_.Label()); }

  // No key leads to these two lists.
  /// Lists the slots in which the account has a player.
  void ServerShow0() { Draw(slots_.OwnSlots()); }
  /// Asks the backend for a server page, and lists it.
  void SendServer(int page);

 private:
  void ServerInterClose();
  void AddQ();
  void Draw(std::span<const SlotEntry> entries);
  void FrameState(Node& card, SlotMark mark);

  Node& view_;
  Label& ServerNow;
  ActiveFalse& tips_;
  LoginLink& link_;
  SlotList& slots_;
};

}  // namespace veyloran::login
