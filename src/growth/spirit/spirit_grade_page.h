#pragma once

#include "hub/panel.h"

namespace veyloran::growth {

/// The spirit's grade: six steps that light up round the spirit, the twelve totals and the price.
class SpiritGradePage : public Screen {
 public:
  /// `raised` is called after every grade gained.
  SpiritGradePage(Site site, Action raised);
  /// Draws all but the steps' labels.
  void InitialShow() const;
  /// Labels the steps with the half of the cycle that the next grade belongs to.
  void AttriButeShow() const;
  /// Gives the steps that spirit's picture.
  void SwitchPictureShow(int spirit) const;

 private:
  void CSUpGrade() const;

  Node& steps_ = view.Get("steps");
  Node& totals_ = view.Get("totals");
  Action raised_;
};

}  // namespace veyloran::growth
