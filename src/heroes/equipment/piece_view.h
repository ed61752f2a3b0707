#pragma once

// How pieces and their attributes are drawn, wherever they appear.
#include "hub/panel.h"

namespace veyloran::heroes {

/// "+121", "+4.5%".
std::string GearBonusValue(const AttributeAmount& bonus);
/// Writes the piece's name in the colour of its quality.
void ShowPieceName(Label& label, const Equipment& piece);
/// Shows the node "wearer" under `holder` with the wearer's face, or hides it.
void ShowWearer(const Node& holder, const std::optional<Wearer>& wearer);
/// Draws a cell of a list of pieces: "piece", "name", "lock" and "wearer".
void ShowPieceCell(const Node& cell, const Equipment& piece);
/// A flash and a shower of sparks over `anchor`, which removes itself.
void ShowForgeFlash(Node& anchor);

/// The pop-up with all that one piece gives, its lock key, and up to two keys of the screen that opens it.
class PieceDetail : public Popup {
 public:
  struct Key {
    std::string caption;
    Action action;
  };

  /// `lockChanged` is called once the pop-up has locked or unlocked its piece and closed.
  PieceDetail(Site site, Action lockChanged);

  /// The last key is the main one.
  void Show(StorePosition at, const std::vector<Key>& keys);

 private:
  void DrawBonuses(const Equipment& piece) const;

  StorePosition shown_;
};

}  // namespace veyloran::heroes
