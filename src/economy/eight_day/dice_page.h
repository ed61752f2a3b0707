#pragma once

#include "economy/eight_day/dice_rules.h"
#include "economy/eight_day/eight_day_page.h"

namespace veyloran::economy {

/// The board: the die tumbles, and then the piece hops from square to square.
class EightDayDicePage : public EightDayPage {
 public:
  explicit EightDayDicePage(Site site);
  void Redraw() override;
  void CloseState() override { roll_.Finish(); }

 private:
  void Page2PropShow() const;
  void Roll();
  void Page2ShakeDice(const DiceRoll& roll, float elapsed) const;
  /// Puts the piece on a square, or in mid-hop between two.
  void PlacePiece(float square) const;
  void Page2AddPropShow();

  Button& rollKey_ = view.Get<Button>("roll");
  ChanceShow roll_{view};
};

}  // namespace veyloran::economy
