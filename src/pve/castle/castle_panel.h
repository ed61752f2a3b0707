#pragma once

#include "hub/panel.h"

namespace veyloran::pve {

/// The blood castle's window: the floor's cells, or the entry prompt over them.
class CastleFunction : public Panel {
 public:
  explicit CastleFunction(Site site);
  void StartState() override { ReceiveCastleNext(); }

 private:
  void FloorShow();
  /// Draws the floor and its counts as the record has them.
  void ReceiveCastleNext();
  void MapPropShow(int index);

  void ClickFloor(int index);
  void InvokeInterfaceShow(int index);
  void OpenTreasure(int index);
  void LineUpJump(int index);
  void NextFloor();
  void RevealAll();
  void ShowRevealed(const std::vector<int>& cells);
  void ResetInterShow();
  void PurchaseInterfaceShow();

  Node& AllFloorParent = view.Get("cells");
  Node& EffectParent = view.Get("effects");
  std::array<CastleCell, kCastleCellCount> drawn_{};
};

}  // namespace veyloran::pve
