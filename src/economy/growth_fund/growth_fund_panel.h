#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The growth fund's overlay: a fund's headline, a preview of its rewards and their claim rows.
class GrowthFundFunction : public GrantingPanel {
 public:
  explicit GrowthFundFunction(Site site);
  void StartState() override;
  void RestMP() override { RewardState(); }

 private:
  void SwitchPageShow(int fund);
  /// The claim rows' days and keys, and the advert key.
  void RewardState() const;
  void SendGFP123(int row);

  KeyParent& Switch = view.Get<KeyParent>("funds");
  ScrollView& rows_ = view.Get<ScrollView>("rows");
  Button& PurchaseKey = view.Get<Button>("advert");
  int PageNum = 0;  ///< The fund shown.
};

}  // namespace veyloran::economy
