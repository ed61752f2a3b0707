/*
 * Places the item pop-up beside a held icon until that icon goes, and drops reward toasts one
 * after another from a timed routine.
 */
#include "hub/dialogs/passing_notes.h"

namespace veyloran {

void PropInforInter::NumShow(PropId id, Node& icon) {
  constexpr float kClearance = 60;
  if (!id.InCatalogue()) return;
  const CatalogueEntry entry = LocalData::PropInfor(id);
  view.Get<PropIcon>("item").Show(id);
  view.Write("name", entry.name);
  view.Write("held", id.InBag() ? std::to_string(GenClass.ReadPropNum(id)) : "?");
  view.Write("use", "用途: " + entry.use);
  view.Write("source", "获得途径: " + entry.source);

  const Vec2 at = icon.ScreenPosition();
  const Vec2 room = (kScreenSize - view.size()) / 2.F;
  // The pop-up goes towards the centre: at width 300, an icon at x 200 puts it at 200 - 210 = -10.
  const float x = at.x + std::copysign(view.size().x / 2 + kClearance, -at.x);
  Close();
  // Close has stopped the routine of the previous icon, which could otherwise hide this new
  // pop-up.
  view.SetPosition({x, std::clamp(at.y, -room.y, room.y)}).SetActive(true).Start(CloseWith(icon));
}

Routine PropInforInter::CloseWith(Handle<> icon) {
  while (icon && icon->shown()) co_await NextFrame();
  view.SetActive(false);
}

// The list is taken by value because the routine runs on over later frames, after the caller's
// list may be gone.
Routine TipsREParnet::PropNumShow(PropList props, Vec2 position, bool withRunes) {
  constexpr double kInterval = 0.2;
  for (const Prop& prop : props) {
    // The wait precedes the rune test, so a skipped rune still leaves a gap of 0.2 seconds.
    co_await Wait(kInterval);
    const bool isRune = prop.id.Class() == PropClass::Rune;
    if (isRune && !withRunes) continue;
    Node& toast = view.AddItem().SetPosition(position);
    toast.Get<PropIcon>("item").Show(prop.id);
    toast.Write("amount", fmt::format("X {}", isRune ? 1 : prop.count));
    GenClass.PlaySound("coin");
  }
}

}  // namespace veyloran
