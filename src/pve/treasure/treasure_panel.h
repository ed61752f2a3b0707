#pragma once

#include "pve/adventure/adventure_panel.h"

namespace veyloran::pve {

/// The treasure chest's window.
class TreasureFunction : public AdventureAnnex {
 public:
  explicit TreasureFunction(Site site);
  void CloseState() override;

 private:
  void TreaRewardPShow() const;
  void TreaKeyClick(int times);
  /// Rattles the chest, throws it open and then lists the rewards.
  void TreaEffectShow(const PropList& granted);
  void TreaEffectClose() const;
  void ShowChest(bool open) const;

  Node& chest_ = view.Get("chest");
};

}  // namespace veyloran::pve
