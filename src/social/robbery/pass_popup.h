#pragma once

#include <optional>

#include "hub/light_popup.h"
#include "social/robbery/robbery_rules.h"

namespace veyloran::social {

/// One pass from near: where a run is set up, watched and ended.
class PassPopup : public LightPopup {
 public:
  /// `changed` is called when a run has begun or ended.
  PassPopup(Site site, Action changed);

  void RobberyInterfaceShow(int pass);

 private:
  void RobberyInterfaceState();
  void DrawSetUp() const;
  void DrawRun(const RobberyRun& run);
  /// Asks for the guard.
  void ImplementShow();
  /// The action key.
  void SwitchKey();
  void SendRobberyEnd();

  Action changed_;
  KeyParent& options_ = view.Get<KeyParent>("options");
  Button& action_ = view.Get<Button>("action");
  int ReceiveNum = 0;  ///< The pass.
  std::optional<HeroId> picked_;
};

}  // namespace veyloran::social
