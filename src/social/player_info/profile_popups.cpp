/*
 * Runs the two dialogs that edit the profile, one for typed text and one for picking from a grid.
 * Each is set up anew for its purpose when shown: the text dialog remembers which text it edits,
 * the grid keeps a function that applies the pick. A refusal leaves the dialog open for another
 * try; success closes it and fires `profileChanged`, so that whoever shows the profile can redraw.
 */
#include "social/player_info/profile_popups.h"

#include "hub/rules/account_bonuses.h"

namespace veyloran::social {
namespace {

constexpr Vec2 kPickTipPosition{68, 327};
/// A short list of portraits is filled up to this many with vacant places.
constexpr int kPlacesInView = 10;

struct Wording {
  const char* title;
  const char* prompt;
};

Wording WordingOf(ProfileText option) {
  if (option == ProfileText::Name) return {"修改名字", "请输入新名字 (最多6字)"};
  if (option == ProfileText::Declaration) return {"修改宣言", "请输入宣言 (最多50字)"};
  return {"兑换码", "请输入兑换码"};
}

}  // namespace

ProfileTextPopup::ProfileTextPopup(Site site) : Popup(site) {
  view.Bind("cancel", [this] { Close(); });
  view.Bind("ok", [this] { DetermineModify(); });
  // A submission that arrives while the dialog is closed is ignored.
  input_.submitted.Connect([this] {
    if (IsOpen()) DetermineModify();
  });
  view.Get<CostLabel>("price").Show(kRenamePrice);
}

void ProfileTextPopup::Show(ProfileText option) {
  ModifyOption = option;
  view.Write("title", WordingOf(option).title);
  input_.SetText("");
  input_.SetPrompt(WordingOf(option).prompt);
  view.Get("price").SetActive(option == ProfileText::Name);
  Open();
}

void ProfileTextPopup::DetermineModify() {
  const std::string text = input_.text();
  // The text is checked before anything is sent. Failing here empties the field, whereas a refusal
  // from `SendPlayerModify` leaves the text in place.
  if (Refused(CheckProfileText(ModifyOption, text))) return input_.SetText("");
  const auto tip = SendPlayerModify(GenClass, ModifyOption, text);
  if (Refused(tip)) return;
  // Success may come without a tip, as with a new name or declaration.
  if (!tip->empty()) GenClass.TipsFS(*tip);
  Close();
  GenClass.profileChanged();
  // This also follows a code that turned out invalid, since that result comes back as a tip and
  // not as a refusal.
  if (ModifyOption == ProfileText::ExchangeCode) GenClass.mailChanged();
}

ProfilePickPopup::ProfilePickPopup(Site site) : LightPopup(site) {
  view.Bind("ok", [this] { Confirm(); });
}

void ProfilePickPopup::SwitchHeadShow() {
  const std::vector<HeroId> heroes = data.OwnedHeroes();
  // The function keeps its own copy of the list, as it runs only on confirmation; `picked_` is an
  // index into that copy. The filler places at the end are not made by `AddEntry`, so they cannot
  // be picked and the index stays within the list.
  Begin("更换头像", [this, heroes] {
    return ReceivePlayerHeadP(GenClass, picked_ ? std::optional(heroes[*picked_]) : std::nullopt);
  });
  for (const HeroId hero : heroes) {
    Button& entry = AddEntry("head").SetText(LocalData::HeroName(hero));
    entry.Get<Portrait>("portrait").Show(hero, data.Frame);
    entry.Get("in-use").SetActive(hero == data.HeadPor);
  }
  while (entries_.childCount() < kPlacesInView) entries_.AddItem("vacant");
}

void ProfilePickPopup::FrameShow() {
  // Frames are added in order from 0, so the position picked is the frame's number.
  Begin("更换边框", [this] { return ReceivePlayerFrame(GenClass, picked_); });
  for (int frame = 0; frame < kFrameCount; ++frame) {
    const auto [type, amount] = FrameBonus(frame);
    const bool owned = GenClass.IsHaveFrame(frame);
    Button& entry =
        AddEntry("frame").SetText(fmt::format("{} +{}%", LocalData::AllAttri[type], ShownText(amount)));
    entry.Get<Portrait>("portrait").Show(data.HeadPor, frame).SetTint(owned ? Color{} : Color::Rgb(0xb0a8d0));
    entry.Get("in-use").SetActive(frame == data.Frame);
    entry.Get("lock").SetActive(!owned);
    entry.SetEnabled(owned);
  }
}

void ProfilePickPopup::Begin(std::string_view title, std::function<Outcome<>()> apply) {
  view.Write("title", title);
  apply_ = std::move(apply);
  // An old pick must not survive, as it would index into a different list. Clearing the entries
  // makes the positions given out by `AddEntry` start at 0 again.
  picked_.reset();
  entries_.Clear();
  entries_.ScrollToStart();
  Open();
}

Button& ProfilePickPopup::AddEntry(std::string_view templateName) {
  // Read before the entry is added, the count is the index the new entry will get.
  const int position = entries_.childCount();
  return entries_.AddItem<Button>(templateName).OnClick([this, position] {
    picked_ = position;
    MarkSelected(entries_, position);
  });
}

void ProfilePickPopup::Confirm() {
  // Confirming without a pick also goes through here, and the rule's refusal supplies the tip.
  if (const auto applied = apply_(); !applied) return GenClass.TipsFS2(applied.refusal(), kPickTipPosition);
  Close();
  GenClass.profileChanged();
}

}  // namespace veyloran::social
