#pragma once

#include <memory>
#include <optional>

#include "heroes/roster/roster_rules.h"
#include "hub/panel.h"

namespace veyloran::heroes {

class HeroView;

/// The hero window: the roster of all heroes, and in its place the hero view once a card is clicked.
class CharacterFunction : public Panel {
 public:
  explicit CharacterFunction(Site site);
  ~CharacterFunction() override;

  void StartState() override;
  void CloseState() override { cards_.ScrollToStart(); }

  /// The hero that the hero view shows, or showed last; nothing before the first card is clicked.
  std::optional<HeroId> shownHero() const;

 private:
  void ShowAllRole() const;
  void RoleSHandle(const Node& card, HeroId hero) const;
  void RoleCardClickData(HeroId hero);
  void BuildHeroView();
  void ARoleIntClose();

  ScrollView& cards_ = view.Get<ScrollView>("cards");
  RosterOrder order_{data};
  std::unique_ptr<HeroView> heroView_;
};

}  // namespace veyloran::heroes
