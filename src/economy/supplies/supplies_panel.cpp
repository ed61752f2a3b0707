/*
 * Sells gold or buns for crystals through one shared panel. StartState picks the supply from the
 * overlay that was opened, and BAndMShow draws the offer for it. ClickBuyData buys through the
 * rules, plays the effects and then draws the offer again, so the price and remaining purchases
 * follow the changed record.
 */
#include "economy/supplies/supplies_panel.h"

namespace veyloran::economy {

BuyBAndMFunction::BuyBAndMFunction(Site site) : Panel(site) {
  view.Bind("close", Closes(OverlayCode::BuyGold));
  view.Bind("purchase", Gated([this] { ClickBuyData(); }));
}

void BuyBAndMFunction::StartState() {
  // Any code other than BuyBuns falls back to gold.
  ReceiveNum = GenClass.AllGain.TogeName == OverlayCode::BuyBuns ? Supply::Buns : Supply::Gold;
  view.Get("effects").Clear();
  BAndMShow();
}

void BuyBAndMFunction::BAndMShow() const {
  const bool gold = ReceiveNum == Supply::Gold;
  const int price = SupplyPrice(data, ReceiveNum);
  CatImage.SetPicture(gold ? "economy/supplies/gold-cat" : "economy/supplies/bun-cat");
  view.Write("title", gold ? "购买金币" : "购买馒头");
  view.Write("offer", gold ? "可获得金币:" : "可获得馒头:");
  view.Get<Image>("supply").SetPicture(LocalData::AllProp(SupplyProp(ReceiveNum)));
  view.Write("yield", SupplyAmount(data));
  view.Write("crit-rate", fmt::format("暴击率\n{}%", SupplyCritRate(data)));
  ShowCounter(view.Get("left"), SupplyPurchasesLeft(data, ReceiveNum),
              data.MaxBuyNum[static_cast<int>(ReceiveNum)]);
  // A price of 0 is written as free instead of X0.
  view.Get<CostLabel>("price").Show(props::kCrystal, price == 0 ? "免费" : fmt::format("X{}", price));
}

void BuyBAndMFunction::ClickBuyData() {
  const auto bought = ReceiveBuyBAndMBuy(GenClass, ReceiveNum);
  // A refused purchase ends here, before any effect, sound or redraw.
  if (Refused(bought)) return;
  GenClass.ReceivePropShow(bought->granted);
  CatImage.Play("common#shake");
  Node& effects = view.Get("effects");
  effects.AddItem(ReceiveNum == Supply::Gold ? "coins" : "buns");
  // A multiplier of 1 is an ordinary purchase; from 2 up the critical mark joins the coins or
  // buns, and the sound below follows the same test.
  if (bought->multiplier > 1)
    effects.AddItem("critical").Write("times", fmt::format("暴击 X{}", bought->multiplier));
  GenClass.PlaySound(bought->multiplier > 1 ? "crit" : "coin");
  BAndMShow();
}

}  // namespace veyloran::economy
