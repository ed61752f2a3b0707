#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The shop window: seven shops behind tabs, twelve goods to a page.
class ShopFunction : public GrantingPanel {
 public:
  explicit ShopFunction(Site site);
  void StartState() override;

 private:
  void ShowShop(int shop);
  /// Turns one page on (1) or back (-1), if there is one.
  void TurnPage(int step);
  int PageCount() const;
  void GoodsFrame();
  void CoinTextShow() const;
  void PurchaseInterShow(int good);
  void SendShopRefresh();

  KeyParent& Switch = view.Get<KeyParent>("shops");
  Node& Page = view.Get("goods");
  int ShopTypeInt = 0;  ///< The shop shown.
  int PageInt = 0;      ///< The page shown of it.
};

}  // namespace veyloran::economy
