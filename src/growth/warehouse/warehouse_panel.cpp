/*
 * Shows the goods held and leads a chest from tap to contents. ClickPropData remembers the item,
 * TreasureShow opens the choice dialog if the chest has choices, AskHowMany asks for the number
 * and SendBackpackUse applies it. Every listing through HideShow puts the invitation back in place
 * of the details.
 */
#include "growth/warehouse/warehouse_panel.h"

#include "growth/common/growth_widgets.h"
#include "growth/warehouse/warehouse_rules.h"

namespace veyloran::growth {
namespace {

// The cells in view.
constexpr int kColumns = 5;
constexpr int kRows = 5;

}  // namespace

BackpackFunction::BackpackFunction(Site site) : Panel(site) {
  Switch.OnSelect([this](int page) { SwitchOnClick(page); });
  view.Bind("use", [this] { TreasureShow(); });
}

void BackpackFunction::CloseState() {
  // PageNum is reset first, so if Select calls SwitchOnClick, that finds the page unchanged and
  // does not list it again.
  PageNum = 0;
  Switch.Select(0);
  Page.ScrollToStart();
  TreasureInter.Close();
}

void BackpackFunction::SwitchOnClick(int page) {
  // The new page is stored and the old one compared in one step; tapping the current tab keeps the
  // picked item and the scroll position.
  if (std::exchange(PageNum, page) == page) return;
  HideShow();
  Page.ScrollToStart();
}

void BackpackFunction::HideShow() {
  const PropList goods = WarehouseGoods(data, static_cast<WarehousePage>(PageNum));
  Page.Fill<PropIcon>(goods, [this](PropIcon& icon, const Prop& held) {
    // The capture is evaluated while the list is filling, so the last child is the icon being set
    // up, and its index is what MarkSelected needs.
    icon.Show(held).OnClick([this, cell = Page.childCount() - 1, held] { ClickPropData(cell, held.id); });
  });
  // Vacant cells follow the goods, which leaves the captured indices valid.
  PadWithVacantCells(Page, kColumns, kRows);
  view.Get("empty").SetActive(goods.empty());
  view.Get("invitation").SetActive(true);
  GoodsTypeContent.SetActive(false);
}

void BackpackFunction::ClickPropData(int cell, PropId item) {
  ReceiveGNum = item;
  MarkSelected(Page, cell);
  const CatalogueEntry entry = LocalData::PropInfor(item);
  view.Get("invitation").SetActive(false);
  GoodsTypeContent.SetActive(true);
  GoodsTypeContent.Get<PropIcon>("item").Show(item).Play("common#pop");
  GoodsTypeContent.Get("aura").SetTint(kQualityColors.at(entry.quality));
  GoodsTypeContent.Write("name/title", entry.name);
  GoodsTypeContent.Write("purpose", "用途说明: " + entry.use);
  GoodsTypeContent.Write("source", "获取途径: " + entry.source);
  // Use is offered for boxes alone, and TreasureShow depends on that: ChestChoices reads the row
  // without checking the class.
  GoodsTypeContent.Get("use").SetActive(item.Class() == PropClass::Box);
}

void BackpackFunction::TreasureShow() {
  if (ChestChoices(ReceiveGNum).empty()) return AskHowMany(std::nullopt);
  TreasureInter.TPropShow(ReceiveGNum, [this](PropId choice) { AskHowMany(choice); });
}

void BackpackFunction::AskHowMany(std::optional<PropId> choice) {
  // The chest is copied so that the callback uses the one asked about, even if ReceiveGNum has
  // changed by then.
  const PropId chest = ReceiveGNum;
  GenClass.NumInterShow(
      {.item = choice.value_or(chest),
       .max = data.Count(chest),
       .use = QuantityUse::Use,
       .onOk = [this, chest, choice](int count) { SendBackpackUse(chest, choice, count); }});
}

void BackpackFunction::SendBackpackUse(PropId chest, std::optional<PropId> choice, int count) {
  const auto contents = ReceiveBackpackUse(GenClass, chest, choice, count);
  // On a refusal the choice dialog stays open with its mark, so the player can try again.
  if (Refused(contents)) return;
  GenClass.ReceivePropShow(*contents);
  GenClass.PlaySound("chest");
  view.Get("effects").Instantiate("growth/flare");
  TreasureInter.Close();
  HideShow();
}

}  // namespace veyloran::growth
