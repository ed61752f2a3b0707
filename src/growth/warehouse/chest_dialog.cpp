/*
 * Lists the contents a choice chest offers and passes the confirmed one to a callback. TPropShow
 * refills the list for a chest, a tap marks an entry, and the ok button hands over the mark.
 */
#include "growth/warehouse/chest_dialog.h"

#include "growth/warehouse/warehouse_rules.h"

namespace veyloran::growth {
namespace {

/// So few choices are drawn large, to fill the dialog.
constexpr size_t kMostShowcased = 6;

}  // namespace

ChestDialog::ChestDialog(Site site) : Popup(site) {
  view.Bind("ok", [this] { TreasureDetermine(); });
  view.Bind("cancel", Hides(view));
}

void ChestDialog::TPropShow(PropId chest, std::function<void(PropId)> chosen) {
  chosen_ = std::move(chosen);
  // Without the reset, a mark left from an earlier chest could be confirmed for this one.
  marked_.reset();
  view.Write("title", LocalData::PropInfor(chest).name);
  GoodsImageP.Clear();
  const std::vector<PropId> choices = ChestChoices(chest);
  for (const PropId choice : choices) AddChoice(choice, choices.size() <= kMostShowcased);
  GoodsImageP.ScrollToStart();
  Open();
}

void ChestDialog::AddChoice(PropId choice, bool large) {
  // Read before the entry is added, the child count equals the index the entry will get.
  const int position = GoodsImageP.childCount();
  const bool isCard = !choice.InCatalogue();
  // Size is decided first: with six choices or fewer even a hero card uses the showcase template.
  auto& entry = GoodsImageP.AddItem<Button>(large ? "showcase" : isCard ? "card" : "icon");
  entry.OnClick([this, choice, position] {
    marked_ = choice;
    MarkSelected(GoodsImageP, position);
  });
  if (!isCard) {
    entry.Get<PropIcon>("item").Show(choice).SetActive(true);
    return entry.Write("name", LocalData::PropInfor(choice).name);
  }
  // A choice outside the catalogue has no entry to read a name from, so it is read as a hero's
  // look.
  const HeroLook look = choice.AsSkin();
  entry.Get<Image>("still").SetPicture(LocalData::AllRolePicture(look));
  entry.Write("name", LocalData::HeroName(look.hero));
  entry.Get("owned").SetActive(GenClass.IsHaveSkin(look));
}

void ChestDialog::TreasureDetermine() const {
  if (!marked_) return GenClass.TipsFS("请选择道具");
  chosen_(*marked_);
}

}  // namespace veyloran::growth
