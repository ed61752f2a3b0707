#pragma once

#include "hub/panel.h"

namespace veyloran::heroes {

/// The hero view, as its pages and pop-ups see it.
class HeroStage {
 public:
  virtual ~HeroStage() = default;

  /// The hero shown.
  virtual HeroId hero() const = 0;
  /// Draws the name line, the combat value, the page shown and the dots anew from the record.
  virtual void Redraw() = 0;
  /// Plays the upgrade effect on the model, with its sound.
  virtual void Effect1Show() = 0;
  /// Adds a `<popup>` layout over the whole window, as the site of a `Popup`.
  virtual Site AddPopup(std::string_view layout) = 0;
};

/// The page of one tab, built when the tab is first chosen. Its layout is centred on the paper and has
/// 452 × 596 units to fill.
class HeroPage : public Screen {
 public:
  HeroPage(Site site, HeroStage& stage) : Screen(site), heroView(stage) {}

  /// Draws it and its own dots for the hero shown: when that or the tab changes, when the window comes back,
  /// and at every `Redraw`.
  virtual void Show() = 0;
  /// Another tab is chosen, or the hero view closes.
  virtual void Leave() {}

 protected:
  HeroId hero() const { return heroView.hero(); }
  const CharacterData& CharData() const { return data.Hero(hero()); }

  /// Ends an upgrade: the tip of its refusal, or the redraw and the effect.
  template <typename T>
  void Upgraded(const Outcome<T>& outcome) {
    if (Refused(outcome)) return;
    heroView.Redraw();
    heroView.Effect1Show();
  }

  HeroStage& heroView;
};

}  // namespace veyloran::heroes
