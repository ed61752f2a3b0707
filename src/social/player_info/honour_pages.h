// The achievement and badge pages of the player info window.
#pragma once

#include "hub/light_popup.h"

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
class BadgePopup : public LightPopup {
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
class BadgeTotalsPopup : public LightPopup {
 public:
  using LightPopup::LightPopup;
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
