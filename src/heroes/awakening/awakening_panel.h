#pragma once

#include "heroes/awakening/choice_popup.h"

namespace veyloran::heroes {

/// The awakening trial's window: the chosen hero inside the wheel of its ten stages.
class AwakenFunction : public Panel {
 public:
  explicit AwakenFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  void HPInterShow();
  void Determine(HeroId hero);
  void SuppressInterfaceShow();
  void LineUpJump();
  void Awakened();

  void ShowModel() const;
  void NowAwakenType() const;
  /// Opens the choices if the chosen hero has won its stage.
  void OfferChoice();

  Node& sockets_ = view.Get("sockets");
  AwakeningChoicePopup choice_{Part("choice"), [this] { Awakened(); }};
  std::optional<HeroId> chosen_;
};

}  // namespace veyloran::heroes
