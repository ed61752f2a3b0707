#pragma once

#include "hub/panel.h"
#include "hub/rules/daily_reset.h"

namespace veyloran {

/// The home screen: the player's header, the way into every feature with its red dot, and the daily reset's
/// watch.
class MainFunction : public Panel {
 public:
  explicit MainFunction(Site site);
  void StartState() override;

 private:
  void BindKeys();
  /// The dots that follow what the player opens and gains, rather than the record.
  void FollowVisits();
  void RedDotCondition();
  void SetDot(std::string_view key, bool shown) const { ShowDot(view.Get(key), shown); }
  /// Portrait, frame, name, VIP level and level.
  void HPFShow() const;
  void MaxCVShow() const;
  void MainEXShow() const;
  /// Opens the activity hub, or closes it.
  void ActivityShow() const;

  DailyReset reset_{GenClass};
};

}  // namespace veyloran
