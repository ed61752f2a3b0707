#pragma once

#include "hub/panel.h"

namespace veyloran::growth {

/// Lets the player pick what a choice chest gives.
class ChestDialog : public Popup {
 public:
  explicit ChestDialog(Site site);
  /// `chosen` gets the confirmed choice; the dialog stays open.
  void TPropShow(PropId chest, std::function<void(PropId choice)> chosen);

 private:
  void AddChoice(PropId choice, bool large);
  void TreasureDetermine() const;

  ScrollView& GoodsImageP = view.Get<ScrollView>("choices");
  std::optional<PropId> marked_;
  std::function<void(PropId)> chosen_;
};

}  // namespace veyloran::growth
