#pragma once

#include "economy/supplies/supplies_rules.h"
#include "hub/panel.h"

namespace veyloran::economy {

/// The overlay that sells gold or buns, whichever it was opened for.
class BuyBAndMFunction : public Panel {
 public:
  explicit BuyBAndMFunction(Site site);
  void StartState() override;
  void RestMP() override { BAndMShow(); }

 private:
  void BAndMShow() const;
  void ClickBuyData();

  Image& CatImage = view.Get<Image>("cat");
  Supply ReceiveNum = Supply::Gold;  ///< What is on sale.
};

}  // namespace veyloran::economy
