#pragma once

#include "economy/common/granting_panel.h"
#include "economy/privilege_cards/privilege_card_rules.h"

namespace veyloran::economy {

/// The privilege cards' overlay, with a tab for each card.
class PrivilegeCardFunction : public GrantingPanel {
 public:
  explicit PrivilegeCardFunction(Site site);
  void StartState() override;
  void RestMP() override { StartKeyState(); }

 private:
  void SwitchPageShow(PrivilegeCard card);
  /// The purchase key, and whether the card is held.
  void StartKeyState() const;
  void PrivilegePurchase();

  KeyParent& Switch = view.Get<KeyParent>("cards");
  ClaimKey& PurchaseKey = view.Get<ClaimKey>("purchase");
  PrivilegeCard PageNum = PrivilegeCard::Idle;  ///< The card shown.
};

}  // namespace veyloran::economy
