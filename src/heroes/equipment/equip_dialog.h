#pragma once

#include "heroes/equipment/outfit.h"
#include "heroes/equipment/piece_view.h"
#include "hub/widgets/lazy_grid.h"

namespace veyloran::heroes {

/// Draws the six children of `slots`, each with its piece or else a hint at what belongs there.
void ShowOutfit(const Node& slots, const EquipmentStore& store, const Outfit& outfit);

/// Where a hero's outfit is put together. Nothing is worn until "确定"; the back key drops every change.
class EquipDialog : public Popup {
 public:
  /// `confirmed` is called after "确定".
  EquipDialog(Site site, PieceDetail& detail, Action confirmed);

  /// Starts from what the hero wears, and lists every piece that it may wear, whichever tab is marked.
  void EquipmentInterHandle(HeroId hero);
  void Redraw() const;

 private:
  /// Tab 0 lists every kind, the others one each.
  void EQSwitchShow(int tab);
  void DrawCell(Node& cell, StorePosition at);
  void ClickEQPutIn(StorePosition at);
  /// Offers to take the piece out of a slot.
  void EQRemoveData(int slot);

  PieceDetail& detail_;
  Node& slots_ = view.Get("slots");
  Node& removal_ = view.Get("removal");
  HeroId hero_;
  Outfit staged_;
  int OldKeyNum = 0;  ///< The filter tab applied last.
  PiecePositions listed_;
  LazyGrid grid_;
};

}  // namespace veyloran::heroes
