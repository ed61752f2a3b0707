#pragma once

// The four function pages of the equipment bag. Each has a slot for the piece that it works on.
#include "heroes/equipment/piece.h"
#include "hub/panel.h"

namespace veyloran::heroes {

class BagPage : public Screen {
 public:
  using Screen::Screen;

  /// Takes the piece into its slot if the page can work on it, and else is left empty.
  void PutIn(std::optional<StorePosition> at);
  /// Draws the icon in its slot again, and leaves the page's panel as it is.
  void RedrawSlot() const;

 protected:
  virtual bool Accepts(const Equipment& piece) const = 0;
  /// Fills the panel under the slot.
  virtual void DrawPanel(const Equipment& piece) const = 0;

  std::optional<StorePosition> piece_;
};

/// The strengthen, the refine or the star page: what the next step gives and costs.
class EnhancePage : public BagPage {
 public:
  /// `enhanced` is called after every operation.
  EnhancePage(Site site, Enhancement way, Action enhanced);

 private:
  bool Accepts(const Equipment& piece) const override { return Takes(piece.id, way_); }
  void DrawPanel(const Equipment& piece) const override;
  void DrawCosts(const PropList& price) const;
  void Enhance(int steps);

  Enhancement way_;
  Action enhanced_;
};

/// What a reset of the piece gives back.
class ResetPage : public BagPage {
 public:
  /// `wasReset` is called after the page has reset its piece; `openList` is the one-key reset.
  ResetPage(Site site, Action wasReset, const Action& openList);

 private:
  bool Accepts(const Equipment& piece) const override { return IsResettable(piece); }
  void DrawPanel(const Equipment& piece) const override;
};

}  // namespace veyloran::heroes
