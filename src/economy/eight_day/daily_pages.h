/*
 * Three event pages that differ only in how Redraw fills them, while claiming, signalling changes
 * and scrolling back on closing come from EightDayPage.
 */
#pragma once

#include "economy/eight_day/eight_day_page.h"

namespace veyloran::economy {

class EightDayLoginPage : public EightDayPage {
 public:
  using EightDayPage::EightDayPage;
  void Redraw() override;
};

class EightDayMilestonePage : public EightDayPage {
 public:
  using EightDayPage::EightDayPage;
  void Redraw() override;
};

class EightDayTaskPage : public EightDayPage {
 public:
  using EightDayPage::EightDayPage;
  void Redraw() override;
};

}  // namespace veyloran::economy
