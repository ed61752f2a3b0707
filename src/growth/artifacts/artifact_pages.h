#pragma once

#include "hub/panel.h"

namespace veyloran::growth {

/// One of the artifact window's three pages.
class ArtifactPage : public Screen {
 public:
  /// `improved` is called after every step that has changed the artifact.
  ArtifactPage(Site site, Action improved) : Screen(site), improved_(std::move(improved)) {}

  /// Draws the page for an artifact, from the record.
  void Show(int artifact);

 protected:
  virtual void Draw() = 0;
  /// Shows the tip of a refused step, or else reports the improvement.
  bool Settle(const Outcome<>& step) const;

  int artifact_ = 0;

 private:
  Action improved_;
};

/// What each of the thirty grades gives, and the price of the next.
class ArtifactGradePage : public ArtifactPage {
 public:
  ArtifactGradePage(Site site, Action improved);

 private:
  void Draw() override;
  void SwitchAttributeShow();

  ScrollView& rows_ = view.Get<ScrollView>("grades");
};

/// The five slots with their locks, and the choice of coin.
class ArtifactEnchantPage : public ArtifactPage {
 public:
  ArtifactEnchantPage(Site site, Action improved);

 private:
  void Draw() override;
  void EnchantingFrameShow(int slot) const;
  void SendArtifactEnchanting() const;

  Node& slots_ = view.Get("slots");
  KeyParent& coins_ = view.Get<KeyParent>("coins");
};

/// The six gems, and the gain and price of the selected one.
class ArtifactGemPage : public ArtifactPage {
 public:
  ArtifactGemPage(Site site, Action improved);
  void SelectFirstGem() { GemstoneNum = 0; }

 private:
  void Draw() override;
  void GemstoneShow(int gem) const;

  Node& gems_ = view.Get("gems");
  int GemstoneNum = 0;  ///< The selected gem.
};

}  // namespace veyloran::growth
