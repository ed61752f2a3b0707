#pragma once

#include "hub/panel.h"

namespace veyloran::battle {

/// The formation window. It edits a copy of a mode's saved formation and hands it on; it stores nothing.
class LineupFunction : public Panel, public LineUpChooser {
 public:
  explicit LineupFunction(Site site);

  void SwitchLineUp(LineUp lineUp, std::function<void(const Formation&)> confirmed,
                    LineUpCaption caption) override;
  void StartState() override;

 private:
  void ClickSwitckRoleData(HeroId hero);
  void ClickSwicthCelestialData(int spirit);
  void SendGoToBattle();
  void DrawPosition(int position) const;
  void DrawSpirit() const;
  /// The cards' marks and the summed combat value.
  void DrawChoice() const;

  ScrollView& cards_ = view.Get<ScrollView>("cards");
  Node& SwitchCeleInter = view.Get("spirits");  ///< The spirit chooser.
  std::function<void(const Formation&)> DetermineState;
  LineUp LineNum = LineUp::Unused;
  Formation formation_;
  std::vector<HeroId> listed_;
};

}  // namespace veyloran::battle
