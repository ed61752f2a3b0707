#pragma once

#include "pve/chase/fugitive_popup.h"

namespace veyloran::pve {

/// The rewards for the day's chase points.
class ChaseMilestonesPopup : public LightPopup {
 public:
  ChaseMilestonesPopup(Site site, Action claimed) : LightPopup(site), claimed_(std::move(claimed)) {}
  void AddInterfaceShow();

 private:
  void ClickAddRData(int milestone);

  Action claimed_;
};

/// The chase's window: a wall of wanted posters.
class ChaseFunction : public Panel {
 public:
  explicit ChaseFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  /// Rebuilds the posters from the wanted list.
  void AddWantedCircular();
  void WCNumShow() const;
  void ReceiveChaseRemove();

  ScrollView& WCParent = view.Get<ScrollView>("wanted");
  std::vector<Fugitive> drawn_;
  FugitivePopup WCInterface{Part("detail"), [this] { AddWantedCircular(); }};
  ChaseMilestonesPopup AdditionalInterface{Part("milestone-list"), [this] { WCNumShow(); }};
};

}  // namespace veyloran::pve
