#include "growth/warehouse/chest_dialog.h"

#include "growth/warehouse/warehouse_rules.h"

namespace veyloran::growth {

ChestDialog::ChestDialog(Site site) : Popup(site) {
  view.Bind("ok", [this] { TreasureDetermine(); });
  view.Bind("cancel", Hides(view));
}

void ChestDialog::TPropShow(PropId chest, std::function<void(PropId)> chosen) {
  chosen_ = std::move(chosen);
  marked_.reset();
  view.Write("title", LocalData::PropInfor(chest).name);
  GoodsImageP.Clear();
  for (const PropId choice : ChestChoices(chest)) AddChoice(choice);
  GoodsImageP.ScrollToStart();
  Open();
}

void ChestDialog::AddChoice(PropId choice) {
  const int position = GoodsImageP.childCount();
  const bool isCard = !choice.InCatalogue();
  auto& entry = GoodsImageP.AddItem<Button>(isCard ? "card" : "icon");
  entry.OnClick([this, choice, position] {
    marked_ = choice;
    MarkSelected(GoodsImageP, position);
  });
  if (!isCard) {
    entry.Get<PropIcon>("item").Show(choice);
    return entry.Write("name", LocalData::PropInfor(choice).name);
  }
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
