/*
 * Sells goods for summon points, with one cell for each entry of PType. The cells are built at the
 * first opening and afterwards only redrawn. A tap asks for a quantity, and the confirmed purchase
 * goes through ReceiveShopPurchase.
 */
#include "growth/summon/points_shop.h"

#include "growth/summon/summon_rules.h"

namespace veyloran::growth {

PointsShop::PointsShop(Site site) : Popup(site) { view.Bind("cancel", Hides(view)); }

void PointsShop::IntegralShow() {
  if (IntegralParent.childCount() == 0) IntegralPropShow();
  Redraw();
  Open();
}

void PointsShop::IntegralPropShow() {
  for (int good = 0; good < std::ssize(PType); ++good) {
    // The position in PType serves as cell number, stock index and purchase argument, so the cells
    // have to keep that order.
    auto& cell = IntegralParent.AddItem<Button>().OnClick(Gated([this, good] { PurchaseInterShow2(good); }));
    cell.Get<PropIcon>("item").Show(PType[good].id);
    cell.Write("name", LocalData::PropInfor(PType[good].id).name);
    cell.Get<CostLabel>("price").Show(props::kSummonPoints, std::to_string(PType[good].price));
  }
}

void PointsShop::Redraw() const {
  for (int good = 0; good < std::ssize(PType); ++good) {
    const Node& cell = IntegralParent.Child(good);
    cell.Write("stock", data.CallPNum[good]);
    // A good that has run out turns grey but keeps its click handler.
    cell.Get("item").SetGrey(data.CallPNum[good] <= 0);
  }
  const std::int64_t points = data.Count(props::kSummonPoints);
  ColorChange(view.Get<Label>("points").SetText(points), points, 1);
}

void PointsShop::PurchaseInterShow2(int good) {
  AskHowMany(GenClass, PointsWare(data, good), [this, good](int count) { SendShopPurchase(good, count); });
}

void PointsShop::SendShopPurchase(int good, int count) {
  const auto bought = ReceiveShopPurchase(GenClass, good, count);
  // A refusal leaves the shop as it was; after a purchase both stock and points have to be
  // redrawn.
  if (Refused(bought)) return;
  GenClass.ReceivePropShow(*bought);
  Redraw();
}

}  // namespace veyloran::growth
