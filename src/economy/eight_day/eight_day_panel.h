#pragma once

#include "economy/eight_day/eight_day_page.h"

namespace veyloran::economy {

/// The eight-day event's window: a column of tabs with their dots, and the page of the selected one.
class EightDayActivityFunction : public Panel {
 public:
  static constexpr int AllPNum = 9;

  explicit EightDayActivityFunction(Site site);
  void StartState() override;
  void CloseState() override;
  void RestMP() override;

 private:
  void SwitchPageShow(int page);
  void RedDotTips(int page) const;

  KeyParent& Switch = view.Get<KeyParent>("tabs");
  std::array<std::unique_ptr<EightDayPage>, AllPNum> pages_;  ///< null until first shown
  int OldPageNum = -1;                                        ///< The page shown; -1 none.
};

}  // namespace veyloran::economy
