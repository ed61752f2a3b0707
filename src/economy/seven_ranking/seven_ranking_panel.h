#pragma once

#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The seven-day ranking's window: the player on the podium, and today's goals.
class SevenRankingFuntion : public GrantingPanel {
 public:
  using GrantingPanel::GrantingPanel;
  void StartState() override;

 private:
  /// The week's seven kinds of points, today's marked, and the player's points in it.
  void RankNameShow() const;
  void NO1Show() const;
  void IntegralState();
};

}  // namespace veyloran::economy
