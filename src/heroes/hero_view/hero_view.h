#pragma once

#include "heroes/bonds/bond_popup.h"
#include "heroes/hero_view/hero_tabs.h"
#include "heroes/skins/skin_popup.h"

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
  void ShowModel() const;
  void OpenSkins();
  void OpenBonds();

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  Model& model_ = view.Get<Model>("model");
  Node& effects_ = view.Get("effects");
  std::array<std::unique_ptr<HeroPage>, kHeroTabCount> pages_;
  std::optional<SkinPopup> skins_;
  std::optional<BondPopup> bonds_;
  Flags<kHeroTabCount> seen_{};  ///< A tab that has been opened shows no dot until the next hero.
  HeroId hero_;
  int SwitchNum = kLevelTab;  ///< The current tab.
};

}  // namespace veyloran::heroes
