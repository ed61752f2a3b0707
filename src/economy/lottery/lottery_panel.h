#pragma once

#include "economy/activities/event_screens.h"

namespace veyloran::economy {

/// The lottery's overlay: the ticket on which today's digit is entered.
class LotteryFunction : public EventOverlay {
 public:
  explicit LotteryFunction(Site site);

 private:
  void Redraw() override;
  void ClickSend();

  InputField& InputF = view.Get<InputField>("digit");
  ClaimKey& KetSend = view.Get<ClaimKey>("send");
};

}  // namespace veyloran::economy
