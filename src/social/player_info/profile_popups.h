// The dialogs that change the profile. Each announces its change through `profileChanged`.
#pragma once

#include "hub/light_popup.h"
#include "social/player_info/profile_rules.h"

namespace veyloran::social {

/// Takes a name, a declaration or an exchange code.
class ProfileTextPopup : public Popup {
 public:
  explicit ProfileTextPopup(Site site);
  void Show(ProfileText option);

 private:
  void DetermineModify();

  InputField& input_ = view.Get<InputField>("input");
  ProfileText ModifyOption = ProfileText::Name;
};

/// A grid of portraits or frames, of which one is picked and then confirmed.
class ProfilePickPopup : public LightPopup {
 public:
  explicit ProfilePickPopup(Site site);
  /// Every owned hero.
  void SwitchHeadShow();
  /// Every frame, with its bonus.
  void FrameShow();

 private:
  void Begin(std::string_view title, std::function<Outcome<>()> apply);
  Button& AddEntry(std::string_view templateName);
  void Confirm();

  ScrollView& entries_ = view.Get<ScrollView>("entries");
  std::optional<int> picked_;
  std::function<Outcome<>()> apply_;
};

}  // namespace veyloran::social
