#pragma once

#include "social/player_info/honour_pages.h"
#include "social/player_info/profile_popups.h"

namespace veyloran::social {

/// The player info window: the portrait's hero beside the pages of profile, settings, achievements and
/// badges.
class PlayerInforFunction : public Panel {
 public:
  explicit PlayerInforFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  enum Page { kProfile, kSettings, kAchievements, kBadges };

  void OptionSwitch(int page);
  /// Hero, portrait, name and declaration.
  void NameDecShow() const;
  /// Level, experience, power and guild.
  void GradeEXUn() const;
  /// Shows the sound setting, after switching it over if `toggle` is set.
  void SaveAudio(bool toggle);
  /// Goes back to the login scene.
  void SceneJump();

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  AchievementPage achievements_{Part("achievement-page")};
  BadgePage badges_{Part("badge-page"), Part("badge-detail"), Part("badge-totals")};
  ProfileTextPopup textDialog_{Part("text-dialog")};
  ProfilePickPopup pickDialog_{Part("pick-dialog")};
};

}  // namespace veyloran::social
