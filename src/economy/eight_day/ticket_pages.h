#pragma once

#include "economy/eight_day/eight_day_page.h"

namespace veyloran::economy {

/// A page whose keys "one" and "ten" spend that many of an event item.
class EightDayTicketPage : public EightDayPage {
 public:
  EightDayTicketPage(Site site, PropId ticket);

 protected:
  virtual void Use(Draws draws) = 0;
};

class EightDayDrawPage : public EightDayTicketPage {
 public:
  explicit EightDayDrawPage(Site site);

 private:
  void Use(Draws draws) override;
};

class EightDayBossPage : public EightDayTicketPage {
 public:
  explicit EightDayBossPage(Site site);
  void Redraw() override;

 private:
  void Use(Draws charges) override;
  Routine P8EffectShow(int charges);
  void P8Reward1Show();
};

}  // namespace veyloran::economy
