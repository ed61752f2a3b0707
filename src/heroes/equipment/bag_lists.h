#pragma once

// The bag's pop-ups in which many pieces are ticked, and what they show afterwards.
#include "heroes/equipment/forge_rules.h"
#include "heroes/equipment/tick_list.h"
#include "hub/panel.h"
#include "hub/widgets/lazy_grid.h"

namespace veyloran::heroes {

/// Rows of pieces, each of which a press ticks or clears.
class TickListPopup : public Popup {
 public:
  /// It lists the pieces that pass `listed`; `done` is called once the ticked ones have been worked on.
  TickListPopup(Site site, bool (*listed)(const Equipment&), Action done);

  /// Lists the pieces anew, with none ticked.
  virtual void Show();

 protected:
  void RedrawTicks() const;
  /// Closes the list and shows what it has brought: one icon for each of `shown`.
  Node& Finish(std::string_view resultLayout, const PropList& gained, std::span<const PropId> shown);

  TickList ticks_;

 private:
  void DrawRow(Node& row, StorePosition at);

  bool (*listed_)(const Equipment&);
  Action done_;
  PiecePositions order_;
  LazyGrid rows_;
};

class ResetList : public TickListPopup {
 public:
  ResetList(Site site, Action done);

 private:
  void EQOneKeyReset();
};

class SmeltingList : public TickListPopup {
 public:
  SmeltingList(Site site, Action done);
  void Show() override;

 private:
  void SwicthMelEQData(int quality, bool ticked);
  /// Asks first when a precious piece is ticked.
  void ClickDetermineMel();
  void ReceiveEQMelting();

  Node& SwitchColor = view.Get("qualities");  ///< One toggle for each quality but the highest.
};

}  // namespace veyloran::heroes
