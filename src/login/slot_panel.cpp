/*
 * Shows slots as a list of cards and lets the player choose or add one. Draw rebuilds the whole
 * list from the entries it is given, whether all slots or one server page, and a click on a card
 * stores the choice in the shared SlotList and closes the panel. The bound handlers hold this
 * object's address, so it must stay in place while they can fire.
 */
#include "login/slot_panel.h"

#include "platform/ui/widgets.h"

namespace veyloran::login {
namespace {

constexpr Color kGreyLabel{120, 120, 120};

}  // namespace

SlotPanel::SlotPanel(Node& view, Label& slotLabel, ActiveFalse& tips, LoginLink& link, SlotList& slots)
    : view_(view), ServerNow(slotLabel), tips_(tips), link_(link), slots_(slots) {
  view_.Bind("close", [this] { ServerInterClose(); });
  view_.Bind("add", [this] { AddQ(); });
  ReceiveDate();
}

void SlotPanel::ServerInterShow() {
  // Drawn before the view appears, so that no earlier list shows.
  Draw(slots_.AllSlots());
  view_.SetActive(true);
}

void SlotPanel::ServerInterClose() {
  view_.SetActive(false);
  ReceiveDate();
}

void SlotPanel::AddQ() {
  // A failed save only brings a tip: the slot already counts in memory, so it is drawn all the
  // same.
  if (const auto saved = slots_.AddQ(); !saved) tips_.TipsUpdate(saved.refusal());
  Draw(slots_.AllSlots());
  view_.Get<ScrollView>("slots").ScrollToEnd();
}

void SlotPanel::SendServer(int page) {
  link_.ServerSendR0(AccountCommand::ServerPage, std::to_string(page), [this](const ReplyFields& reply) {
    // The page comes from the reply, not from the request; a garbled reply leaves the list as it
    // is.
    if (const auto received = slots_.ReceiveServer(reply)) Draw(slots_.PageSlots(*received));
  });
}

void SlotPanel::Draw(std::span<const SlotEntry> entries) {
  Node& list = view_.Get("slots");
  list.Clear();
  view_.Get("empty").SetActive(entries.empty());
  for (const SlotEntry& entry : entries) {
    Button& card = list.AddItem<Button>().SetText(SlotName(entry.slot));
    card.Get("chosen").SetActive(slots_.ReceiveNum == entry.slot);
    card.SetEnabled(entry.mark != SlotMark::Grey);
    // The slot number is copied, because the entry is gone by the time of a click.
    card.OnClick([this, slot = entry.slot] {
      slots_.ReceiveNum = slot;
      ServerInterClose();
    });
    FrameState(card, entry.mark);
  }
}

// Cards are new in each Draw, so no earlier mark needs resetting, and None changes nothing.
void SlotPanel::FrameState(Node& card, SlotMark mark) {
  if (mark == SlotMark::New) card.Get<Image>("mark").SetPicture("login/mark-new");
  if (mark == SlotMark::Own) card.Get<Image>("mark").SetPicture("login/mark-own");
  if (mark == SlotMark::Grey) card.Get<Label>("label").SetColor(kGreyLabel);
}

}  // namespace veyloran::login
