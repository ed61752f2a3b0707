// The achievement and badge pages of the player info window.
#pragma once

#include "hub/panel.h"

namespace veyloran::social {

class AchievementPage : public Screen {
 public:
  using Screen::Screen;
  void Draw();

 private:
  void SendPlayerAchi(int type);

  ScrollView& rows_ = view.Get<ScrollView>("achievements");
};

/// One badge's attributes now and at the next level, and the key that raises it.
class BadgePopup : public Popup {
 public:
  explicit BadgePopup(Site site);
  void ClickBadgeData(int badge);

  Signal<> raised;

 private:
  void BadgeChange2() const;
  void BadgeUpGrade();

  int ReceiveBadgeNumber = 0;
};

/// The sum of each attribute over all badges.
class BadgeTotalsPopup : public Popup {
 public:
  explicit BadgeTotalsPopup(Site site);
  void BadgeAllAttributeShow();
};

class BadgePage : public Screen {
 public:
  BadgePage(Site site, Site detail, Site totals);
  void Draw();
  void ClosePopups();

 private:
  ScrollView& entries_ = view.Get<ScrollView>("badges");
  BadgePopup detail_;
  BadgeTotalsPopup totals_;
};

}  // namespace veyloran::social
