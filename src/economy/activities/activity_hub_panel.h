#pragma once

#include <set>
#include <variant>

#include "economy/activities/activity_rules.h"
#include "hub/panel.h"

namespace veyloran::economy {

/// The tray of activity keys on the home screen. It keeps their dots by itself: an activity's dot is tested
/// again whenever the player comes back from its panel.
class AllActivityFunction : public Panel, public ActivityDots {
 public:
  using PanelCode = std::variant<WindowCode, OverlayCode>;

  explicit AllActivityFunction(Site site);
  void StartState() override;
  void RestMP() override { AddOpenClose(); }
  bool RedDotCondition3() const override;

 private:
  /// Shows the keys of the activities that are on offer now.
  void KeyShow();
  /// A new day: the keys at once, and their dots a moment later.
  void AddOpenClose();
  void CameBackFrom(PanelCode code);

  /// An activity without a key has no dot.
  void SetDot(Activity activity, bool lit);
  void RedDotTips(Activity activity);
  /// Tests every dot that does not just wait for a visit.
  void RedDotCondition();
  /// The dots of the first opening, some of which are lit untested.
  void RedDotCondition2();

  Node& tray_ = view.Get("tray");
  std::set<Activity> lit_;
  std::set<Activity> visited_;
  bool IsOne = false;  ///< It has been opened before.
};

}  // namespace veyloran::economy
