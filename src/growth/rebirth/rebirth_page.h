#pragma once

#include "hub/light_popup.h"

namespace veyloran::growth {

/// The page on which a hero is placed on the lotus and reborn.
class RebirthPage : public Screen {
 public:
  /// Its two pop-ups lie outside the page, in `window`, so that they cover the title bar.
  RebirthPage(Site site, const Node& window);
  /// Empties the slot and closes the pop-ups.
  void InvokeDetermineReset();

 private:
  void No1PageRoleShow();
  void ClickRoleRebronData(HeroId hero, const HeroCard& picked);
  void DrawSlot() const;
  void ClickRebron();
  void SendoleReborn();

  LightPopup No1PageRole;  ///< The hero picker.
  Node& RebronDInterface;  ///< The refund, to be confirmed.
  std::optional<HeroId> placed_;
};

}  // namespace veyloran::growth
