#pragma once

#include "heroes/hero_view/hero_tabs.h"

namespace veyloran::heroes {

/// One hero on the terrace, with the keys round it and the paper of seven tabs. Its panel binds the keys
/// "back", "previous" and "next".
class HeroView : public Screen, public HeroStage {
 public:
  explicit HeroView(Site site);

  void ShowHero(HeroId shown);
  /// Hides it, and goes back to the first tab.
  void Close();

  HeroId hero() const override { return hero_; }
  void Redraw() override;
  void Effect1Show() override;
  Site AddPopup(std::string_view layout) override;

 private:
  void AloneRoleFunctionSwitch(int tab);
  /// Makes `tab` the current one, without drawing it.
  void SelectTab(int tab);
  HeroPage& CurrentPage();
  void AloneRoleShow() const;
  void RoleArtifactShow() const;
  void RedDotTips() const;
  void AloneRoleAnimation() const;

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  Model& model_ = view.Get<Model>("model");
  Node& effects_ = view.Get("effects");
  std::array<std::unique_ptr<HeroPage>, kHeroTabCount> pages_;
  Flags<kHeroTabCount> seen_{};  ///< A tab that has been opened shows no dot until the next hero.
  HeroId hero_;
  int SwitchNum = kLevelTab;  ///< The current tab.
};

}  // namespace veyloran::heroes
