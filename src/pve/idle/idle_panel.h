#pragma once

#include "pve/adventure/adventure_panel.h"
#include "pve/idle/idle_rules.h"

namespace veyloran::pve {

/// The idle rewards' window: the rates, the running window, and the keys to claim and to accelerate.
class HangUpFunction : public AdventureAnnex {
 public:
  explicit HangUpFunction(Site site);
  void StartState() override;

 private:
  void Profit() const;
  /// Every frame: progress, countdown and dots all follow the clock.
  void HUpProgress() const;
  void SmeltingKey() const;
  void RewardPreviewShow() const;
  void DetermineOnyKey();
  void SmeltingShow();
  /// Lets the rewards rain down, and then lists them.
  void EffectShow(const Outcome<IdleHaul>& haul);
  void InvokeEffect(const IdleHaul& haul) const;
  void OfferChase() const;
  void EnableKeys(bool enabled) const;

  Button& claim_ = view.Get<Button>("claim");
  Button& accelerate_ = view.Get<Button>("accelerate");
  ClaimKey& smelting_ = view.Get<ClaimKey>("smelting");
  Bar& progress_ = view.Get<Bar>("progress");
  Label& countdown_ = view.Get<Label>("countdown");
  Node& EffectParent = view.Get("rain");
};

}  // namespace veyloran::pve
