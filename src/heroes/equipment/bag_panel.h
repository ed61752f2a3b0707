#pragma once

#include "heroes/equipment/bag_lists.h"
#include "heroes/equipment/bag_pages.h"
#include "heroes/equipment/piece_view.h"

namespace veyloran::heroes {

/// The equipment bag's window: every piece in a grid, beside the forge with its four function pages.
class EquipmentSwitch : public Panel {
 public:
  explicit EquipmentSwitch(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  // The grid.

  /// Lists every piece, whichever tabs are marked.
  void AllEquipmentShow();
  void EquipmentQualitySwitch(int tab);
  void EquipmentFunctionSwitch(int page);
  /// Lists the pieces of the chosen quality that a function page can work on.
  void ListPieces(int page);
  void DrawCell(Node& cell, StorePosition at);

  // The forge.

  /// Offers a piece to all four pages; without one it empties them.
  void PutIn(std::optional<StorePosition> at);
  void RedrawPieces() const;
  void Enhanced();
  void WasReset();
  void Effect1Show(std::string_view sound);

  KeyParent& qualityTabs_ = view.Get<KeyParent>("quality-tabs");
  KeyParent& functionTabs_ = view.Get<KeyParent>("function-tabs");
  int OldPageNum = 0;           ///< The quality tab applied last.
  int OldFunctionNum = 0;       ///< The function tab applied last.
  std::optional<int> quality_;  ///< What the grid is narrowed to.
  PiecePositions listed_;
  LazyGrid grid_;

  EnhancePage strengthen_{Part("strengthen-page"), Enhancement::Strengthen, [this] { Enhanced(); }};
  EnhancePage refine_{Part("refine-page"), Enhancement::Refine, [this] { Enhanced(); }};
  EnhancePage star_{Part("star-page"), Enhancement::Star, [this] { Enhanced(); }};
  ResetPage reset_{Part("reset-page"), [this] { WasReset(); }, [this] { resetList_.Show(); }};
  std::array<BagPage*, 4> pages_{&strengthen_, &refine_, &star_, &reset_};

  PieceDetail detail_{Part("detail"), [this] { RedrawPieces(); }};
  ResetList resetList_{Part("reset-list"), [this] { WasReset(); }};
  SmeltingList smelting_{Part("smelting-list"), [this] { AllEquipmentShow(); }};
};

}  // namespace veyloran::heroes
