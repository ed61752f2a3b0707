#pragma once

#include "growth/warehouse/chest_dialog.h"

namespace veyloran::growth {

/// The warehouse window: the items held, on four pages, and the details and use of the picked one.
class BackpackFunction : public Panel {
 public:
  explicit BackpackFunction(Site site);
  void StartState() override { HideShow(); }
  void CloseState() override;

 private:
  void SwitchOnClick(int page);
  /// Lists what the page holds, with nothing picked.
  void HideShow();
  void ClickPropData(int cell, PropId item);
  void TreasureShow();
  void AskHowMany(std::optional<PropId> choice);
  void SendBackpackUse(PropId chest, std::optional<PropId> choice, int count);

  KeyParent& Switch = view.Get<KeyParent>("tabs");
  ScrollView& Page = view.Get<ScrollView>("goods");
  Node& GoodsTypeContent = view.Get("detail");
  ChestDialog TreasureInter{Part("chest")};
  int PageNum = 0;
  PropId ReceiveGNum;  ///< The item whose details are shown.
};

}  // namespace veyloran::growth
