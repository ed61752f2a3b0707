/*
 * Offers a hero's skins and puts on the one confirmed. SkinInterfaceShow fills the bars and stores
 * the hero; a click then only changes the skin in selected_. Nothing is saved until SkinDetermine
 * passes the choice to ReceiveSSkin.
 */
#include "heroes/skins/skin_popup.h"

#include "heroes/quality_text.h"
#include "heroes/roster/figure_card.h"
#include "heroes/skins/skin_rules.h"

namespace veyloran::heroes {

SkinPopup::SkinPopup(Site site, Action changed) : Popup(site), changed_(std::move(changed)) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    auto& bar = bars_.AddItem<Button>().OnClick([this, skin] { ClickSkinData(skin); });
    WriteInQuality(bar.Get<Label>("label"), LocalData::SkinName(skin), skin + 1);
  }
  view.Bind("cancel", [this] { Close(); });
  view.Bind("ok", [this] { SkinDetermine(); });
}

void SkinPopup::SkinInterfaceShow(HeroId hero) {
  const CharacterData& record = data.Hero(hero);
  for (int skin = 0; skin < kSkinCount; ++skin) {
    auto& bar = bars_.Child<Button>(skin);
    DrawFigureCard(bar, {hero, skin}, skin == kSkinCount - 1, record.OwnsSkin(skin));
    bar.SetEnabled(record.OwnsSkin(skin));
  }
  selected_.hero = hero;
  ClickSkinData(record.InUeSkin);
  Open();
}

void SkinPopup::ClickSkinData(int skin) {
  selected_.skin = skin;
  MarkSelected(bars_, skin);
}

void SkinPopup::SkinDetermine() {
  // Confirming the skin already worn is refused too, so the popup then stays open and changed_ is
  // not called.
  if (!ReceiveSSkin(GenClass, selected_)) return;
  Close();
  changed_();
}

}  // namespace veyloran::heroes
