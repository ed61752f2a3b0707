#pragma once

#include "hub/panel.h"

namespace veyloran::pve {

/// One map of the adventure as it is shown: its stage nodes, the walking figure and the weather.
class AdventureMap : public Screen {
 public:
  /// `pressed` gets the number of a pressed node, once that has sprung back.
  AdventureMap(Site site, std::function<void(int node)> pressed);

  /// Builds a map afresh; the figure sets out for its first node.
  void AdventureMapShow(int map);
  /// Marks the stages that are won and the next one.
  void DrawStages() const;
  void WalkTo(int node);
  void ScrollTo(int node) const;
  Node& StageNode(int node) const { return MapRParent->Child(node); }
  int number() const { return ReceiveMapNum; }

 private:
  void AdventureClick(int node);
  void CharacterMove(float seconds);
  void AllEffect0(float seconds);
  void MapEffectShow() const;
  Vec2 AnyNodePosition() const;

  std::function<void(int)> pressed_;
  int ReceiveMapNum = 0;  ///< The map shown.
  Handle<> MapRParent;    ///< Its stage nodes.
  Handle<Model> Character;
  Handle<> EffectParent;
  Vec2 EndPosition{};  ///< Where the figure is heading.
  bool walking_ = false;
  float Timef = 0;      ///< Seconds since the last burst of effects.
  int RandomTimef = 5;  ///< Seconds until the next.
};

}  // namespace veyloran::pve
