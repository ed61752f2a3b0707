/*
 * Keeps a list of envelopes in step with the mails in the record and shows one mail at a time in
 * the reading pane. The two are matched by position alone, so an envelope must go whenever its
 * mail does. Opening the panel first adds envelopes for new mails, then removes the expired ones
 * and pays out their attachments, and finally empties the pane. Claiming clears the record and the
 * list together.
 */
#include "social/mailbox/mailbox_panel.h"

#include <algorithm>

#include "hub/rules/countdown.h"
#include "record/field_reader.h"
#include "social/mailbox/mailbox_rules.h"

namespace veyloran::social {

MailboxSwitch::MailboxSwitch(Site site) : Panel(site) {
  view.Bind("close", Closes(OverlayCode::Mailbox));
  view.Bind("claim-all", [this] { ReceiveEnvelope(); });
}

void MailboxSwitch::StartState() {
  CreateEnevlope();
  SendMailboxTime();
  CloseHandle();
}

void MailboxSwitch::CreateEnevlope() {
  // Starts at the number of envelopes already there: with three of them and five mails, it adds
  // those for mails 3 and 4.
  for (int mail = EnvelopeName.childCount(); mail < std::ssize(data.Mails); ++mail) {
    auto& envelope = EnvelopeName.AddItem<Button>();
    envelope.Write("label", data.Mails[mail].title);
    envelope.Write("time-left", EndTime1(GenClass.clock.Now(), data.Mails[mail].expiry, "删除"));
    // Captures the envelope and not its index, since the index shifts when an expired mail before
    // it is removed.
    envelope.OnClick([this, &envelope] { ClickEnveData(envelope); });
  }
}

// Needs one envelope for every mail, so CreateEnevlope must have run just before. The children are
// copied to a vector first, which keeps the indices steady while envelopes are destroyed.
void MailboxSwitch::SendMailboxTime() {
  const DateTime now = GenClass.clock.Now();
  const std::vector<Node*> envelopes = EnvelopeName.children();
  int kept = 0;
  for (int mail = 0; mail < std::ssize(data.Mails); ++mail) {
    if (data.Mails[mail].expiry < now) {
      envelopes[mail]->Destroy();
    } else {
      // Renumbers the survivors without gaps: if the middle one of three has expired, the others
      // are named 0 and 1.
      envelopes[mail]->SetName(std::to_string(kept++));
    }
  }
  // Passes on the same `now` that judged the envelopes; a fresh reading could expire a mail whose
  // envelope was just kept.
  if (kept < std::ssize(envelopes)) ShowReceived(ReceiveMailboxTime(GenClass, now));
}

void MailboxSwitch::ClickEnveData(const Node& envelope) {
  const std::vector<Node*> envelopes = EnvelopeName.children();
  const int position = static_cast<int>(std::ranges::find(envelopes, &envelope) - envelopes.begin());
  const Mail& mail = data.Mails.at(position);
  MarkOpen(position);
  ContentInfor.Write("subject/label", mail.title);
  ContentInfor.Write("content", mail.content);
  ContentInfor.Write("state", mail.attachments.empty() ? "无附件" : "未领取");
  ContentInfor.Get<PropIcons>("attachments").Show(mail.attachments);
}

void MailboxSwitch::ReceiveEnvelope() {
  const auto claimed = ReceiveMailboxReceive(GenClass);
  if (Refused(claimed)) return;
  EnvelopeName.Clear();
  CloseHandle();
  ShowReceived(*claimed);
}

void MailboxSwitch::ShowReceived(const PropList& attachments) {
  if (attachments.empty()) return;
  GenClass.PlaySound("reward");
  GenClass.ReceivePropShow(attachments);
  GenClass.mailChanged();
}

void MailboxSwitch::ReceiveMailboxInfor2(const ReplyFields& reply) {
  const std::string mails = reply.Text(1);
  const int counter2 = reply.Number(2);
  const int counter3 = reply.Number(3);
  // Asked after all three fields have been read, so that the check can cover them, and before
  // anything reaches the record.
  if (!reply.sound() || mails == kNoneText) return;
  GenClass.XMLFun.MBAddData(mails, counter2, counter3);
  GenClass.mailChanged();
  CloseHandle();
}

void MailboxSwitch::CloseHandle() {
  MarkOpen(-1);
  view.Write("hint/label", data.Mails.empty() ? "暂无邮件" : "点击左侧信件查看");
  view.Get("no-mail").SetActive(data.Mails.empty());
}

void MailboxSwitch::MarkOpen(int mail) const {
  MarkSelected(EnvelopeName, mail);
  for (int i = 0; i < EnvelopeName.childCount(); ++i)
    EnvelopeName.Child(i).Get("look").ShowOnly(i == mail ? 1 : 0);
  ContentInfor.SetActive(mail >= 0);
  view.Get("messenger").SetActive(mail < 0);
}

}  // namespace veyloran::social
