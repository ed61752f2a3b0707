#pragma once

#include "hub/light_popup.h"

namespace veyloran::growth {

/// One secret art: what it does now and next, and its price.
class OccultPopup : public LightPopup {
 public:
  /// `raised` is called after every level gained.
  OccultPopup(Site site, Action raised);
  void OccultData(int occult);

 private:
  Action raised_;
  int ReciveOccultNumber = 0;  ///< The secret art shown.
};

/// The spirit's skill, trained by hand or once a second, and its four secret arts.
class SpiritSkillPage : public Screen {
 public:
  /// `attempted` hears of every attempt at the skill and every level of a secret art, and whether it rose.
  SpiritSkillPage(Site site, Site occultPopup, std::function<void(bool raised)> attempted);
  void InitialShow2() const;
  /// Every frame while the window is shown, whichever page it shows.
  void AutomaticUpGradeShow(float seconds);

 private:
  void CSSkillAttriShow() const;
  void CSSkillProbability() const;
  /// False when it is refused.
  bool CSSkillGradeUpShow() const;
  void SetAutomatic(bool running);

  Node& occults_ = view.Get("occults");
  Node& gains_ = view.Get("gains");
  std::function<void(bool)> attempted_;
  OccultPopup occultPopup_;
  bool OpenSkill = false;  ///< The automatic upgrade is running.
  float secondsToAttempt_ = 0;
};

}  // namespace veyloran::growth
