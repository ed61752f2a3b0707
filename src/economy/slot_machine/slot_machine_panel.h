#pragma once

#include "economy/activities/event_screens.h"
#include "economy/slot_machine/slot_machine_rules.h"

namespace veyloran::economy {

/// The slot machine's overlay: the lever starts the reels, which stop one after another on the last spin.
class SlotMachineFunction : public EventOverlay {
 public:
  explicit SlotMachineFunction(Site site);

 private:
  void Redraw() override;
  /// The lever.
  void StartUpShow();
  void PropFlicker(const SlotReels& from, float elapsed);
  /// Turns a reel to a cell, or to a place between two.
  void PropFShow(int reel, float cell) const;
  /// Pulls the lever and locks the machine, or the reverse.
  void SetPulled(bool pulled) const;

  KeyParent& modes_ = view.Get<KeyParent>("modes");
  Node& reels_ = view.Get("reels");
  SlotReels DrawNum{};  ///< Where the reels stand, or will stop.
  ChanceShow spin_{view};
};

}  // namespace veyloran::economy
