/*
 * Two advert gift overlays that look up their main nodes once, at construction, and redraw them
 * from the save in `StartState`.
 */
#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The first gift's overlay.
class FirstMoneyFunction : public GrantingPanel {
 public:
  explicit FirstMoneyFunction(Site site);
  void StartState() override;

 private:
  void ProgressShow() const;
  void KeyStateHandle(int tier) const;
  void ClickReceive(int tier);

  // Taken from `view`, which belongs to the base class and so exists before these members are
  // initialised.
  Node& AllKey = view.Get("tiers");
  Image& TreasureImage = view.Get<Image>("chest");
  ClaimKey& RechargeKey = view.Get<ClaimKey>("watch");
};

/// The exchange gift's overlay.
class ExGiftFunction : public GrantingPanel {
 public:
  explicit ExGiftFunction(Site site);
  void StartState() override;

 private:
  void SendExGiftBuy();

  ClaimKey& AdButton = view.Get<ClaimKey>("purchase");
};

}  // namespace veyloran::economy
