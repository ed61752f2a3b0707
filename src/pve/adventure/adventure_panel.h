#pragma once

#include "pve/adventure/adventure_map.h"

namespace veyloran::pve {

/// The adventure's window: the choice of the three maps, or one of them with its keys.
class AdventureFunction : public Panel {
 public:
  explicit AdventureFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  void DrawSelector() const;
  void SwitchScene(int map);
  void CloseMap();
  void RedDotTips() const;
  void ChallInterShow(int node);
  void LocationMove();
  void ChallInterHandle(int node);
  void ClickChallKey();

  Node& SwitchSceneKey = view.Get("selector");
  Node& FunctionScene = view.Get("map-view");
  Node& ChallKey = view.Get("challenge-overlay");
  AdventureMap map_{Part("map"), [this](int node) { ChallInterShow(node); }};
};

/// A window that is reached from the adventure map and shares its music.
class AdventureAnnex : public Panel {
 public:
  using Panel::Panel;
  void StartState() override;
  void CloseState() override;
};

}  // namespace veyloran::pve
