#pragma once

#include "growth/artifacts/artifact_pages.h"

namespace veyloran::growth {

/// The artifact window: the shown artifact on its stand, its wearer, and the pages that improve it.
class ArtifactFunction : public Panel {
 public:
  explicit ArtifactFunction(Site site);
  void StartState() override { Aggregate(); }
  void CloseState() override;

 private:
  void ArtifactSwitch(int artifact);
  /// Draws the shown artifact, its current page and the dots.
  void Aggregate();
  void RedDotTips() const;
  void Improved();

  // The chooser of a wearer.
  void RoleInterShow();
  void ClickRoleData(int entry, HeroId hero);
  void SendArtifactRole();

  Node& selector_ = view.Get("selector");
  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  Node& chooser_ = view.Get("chooser");
  ScrollView& candidates_ = chooser_.Get<ScrollView>("heroes");
  ArtifactGradePage gradePage_{Part("grade-page"), [this] { Improved(); }};
  ArtifactEnchantPage enchantPage_{Part("enchant-page"), [this] { Improved(); }};
  ArtifactGemPage gemPage_{Part("gem-page"), [this] { Improved(); }};
  int ReceiveArtifactNum = 0;  ///< The shown artifact.
  std::optional<HeroId> picked_;
};

}  // namespace veyloran::growth
