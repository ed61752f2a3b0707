#pragma once

#include "hub/panel.h"

namespace veyloran::growth {

/// The altar's shop, which takes summon points.
class PointsShop : public Popup {
 public:
  explicit PointsShop(Site site);
  void IntegralShow();

 private:
  void IntegralPropShow();
  void Redraw() const;
  void PurchaseInterShow2(int good);
  void SendShopPurchase(int good, int count);

  Node& IntegralParent = view.Get("goods");
};

}  // namespace veyloran::growth
