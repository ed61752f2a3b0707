#pragma once

#include "hub/panel.h"

namespace veyloran::social {

/// The mailbox overlay: an envelope for each mail, in the record's order, and a pane to read one in.
class MailboxSwitch : public Panel {
 public:
  explicit MailboxSwitch(Site site);
  void StartState() override;
  void CloseState() override { CloseHandle(); }
  /// Takes a delivery: field 1 holds the mails or "-1", fields 2 and 3 the backend's counters. The stand-in
  /// sends none.
  void ReceiveMailboxInfor2(const ReplyFields& reply);

 private:
  /// Adds envelopes for the mails that have come since the last opening.
  void CreateEnevlope();
  void SendMailboxTime();
  void ClickEnveData(const Node& envelope);
  void ReceiveEnvelope();
  void ShowReceived(const PropList& attachments);
  /// Empties the reading pane.
  void CloseHandle();
  /// Gives that envelope alone its open look; -1 none.
  void MarkOpen(int mail) const;

  ScrollView& EnvelopeName = view.Get<ScrollView>("envelopes");
  Node& ContentInfor = view.Get("letter");
};

}  // namespace veyloran::social
