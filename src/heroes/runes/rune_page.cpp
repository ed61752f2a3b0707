/*
 * Shows what a hero wears in its rune slots, with a dot on a vacant one, and leads from a clicked
 * slot to the rune window.
 */
#include "heroes/runes/rune_page.h"

#include "heroes/equipment/piece_view.h"

namespace veyloran::heroes {

RunePage::RunePage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (Node* slot : slots_.children()) {
    // One pop-up serves the slots, so it is moved to the one clicked.
    slot->As<Button>().OnClick(
        [this, slot] { popup_.SetActive(true).SetPosition(slots_.position() + slot->position()); });
  }
  popup_.Bind("cancel", Hides(popup_));
  popup_.Bind("wear", [this] {
    popup_.SetActive(false);
    GenClass.AllGain.JionWindow(WindowCode::Runes);
  });
}

void RunePage::Show() {
  // Slots without a rune stay null, which the drawing loop reads as vacant.
  std::array<const Rune*, kGearSlotCount> worn{};
  // Needs positions of worn runes, since the wearer's slot decides where a rune is shown.
  for (const StorePosition at : GenClass.RoleRunsePosi(hero()))
    worn.at(data.AllRune[at].wearer->slot) = &data.AllRune[at];

  const auto line = [](const AttributeAmount& entry) {
    return fmt::format("{} {}\n", LocalData::AllAttri[entry.type], GearBonusValue(entry));
  };
  for (int index = 0; index < kGearSlotCount; ++index) {
    const Node& slot = slots_.Child(index);
    const Rune* rune = worn[index];
    auto& icon = slot.Get<PropIcon>("rune");
    icon.SetActive(rune != nullptr);
    if (rune != nullptr) icon.Show(rune->AsProp());
    slot.Write("lines", rune != nullptr ? Join(rune->attributes, "", line) : " ");
    slot.Get("vacant").SetActive(rune == nullptr);
    ShowDot(slot.Get("socket"), rune == nullptr);
  }
}

}  // namespace veyloran::heroes
