#pragma once

// What the hub needs of the features above it. Their panels implement these.
#include <functional>
#include <string_view>

#include "battle/battle.h"
#include "platform/scene/node.h"

namespace veyloran {

class Figure;

enum class LineUpCaption { Challenge, Deploy };  ///< "挑战" or "上阵"

/// The formation window.
class LineUpChooser {
 public:
  virtual ~LineUpChooser() = default;
  /// Prepares the next opening: whose formation is edited, and who gets it when it is confirmed.
  virtual void SwitchLineUp(LineUp lineUp, std::function<void(const Formation&)> confirmed,
                            LineUpCaption caption) = 0;
};

/// The battle window.
class BattleViewer {
 public:
  virtual ~BattleViewer() = default;
  /// Shows a battle just fought, in place of the current window, and stores its formation. `shown` is what
  /// the result panel lists; `EndPM`, if any, is called once when the battle window closes.
  virtual void ReceiveIm(const battle::BattleResult& result, const PropList& shown, Action EndPM) = 0;
  /// Replays a record from the backend over the current window; a malformed one only shows a tip.
  virtual void ReceiveBattleInfor(std::string_view record, LineUp lineUp) = 0;
  /// Has a figure on any panel act out its ultimate, with its sound and without effects, and then idle again.
  virtual void ShowOff(Figure& figure, HeroId model) = 0;
};

/// The activity hub, as the home screen's dot sees it.
class ActivityDots {
 public:
  virtual ~ActivityDots() = default;
  /// Whether one of the hub's own dots should light the home screen's.
  virtual bool RedDotCondition3() const = 0;
};

}  // namespace veyloran
