#pragma once

#include "heroes/runes/rune_rules.h"
#include "hub/panel.h"
#include "hub/widgets/lazy_grid.h"

namespace veyloran::heroes {

/// The rune window: a card for every rune, beside the crucible in which they are fused and refined.
class RuneGemFunction : public Panel {
 public:
  explicit RuneGemFunction(Site site);
  void StartState() override;

 private:
  /// Tab 0 lists every rune, the others one grade each.
  void SwitchState(int tab);
  void DrawCard(Node& card, StorePosition at);
  void DrawCrucible() const;
  void Redraw() const;

  /// Puts the rune on the hero of the hero view, or takes it off its wearer.
  void ClickEQ(StorePosition at);
  void ClickPutIn(StorePosition at);
  void ClickTakeOut(int slot);
  void DetermineSynthesis();
  void DetermineRefining(RuneRefining way);

  KeyParent& tabs_ = view.Get<KeyParent>("grade-tabs");
  Node& slots_ = view.Get("slots");
  RuneCrucible crucible_;
  int OldPageNum = 0;                   ///< The tab applied last.
  std::vector<StorePosition> SaveSort;  ///< The runes listed.
  LazyGrid cards_;
};

}  // namespace veyloran::heroes
