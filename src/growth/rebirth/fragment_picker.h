#pragma once

#include "hub/panel.h"

namespace veyloran::growth {

/// Asks whose fragments are to be converted, and how many.
class FragmentPicker : public Popup {
 public:
  FragmentPicker(Site site, std::function<void(const Prop& fragments)> chosen);
  /// Opens with all fragments of the first hero picked.
  void No2PageRoleShow();

 private:
  void ClickRoleArtificeData(int position);
  void SetCount(std::int64_t count);
  void DetermineFragSwitch();

  ScrollView& ArtificeRoleParent = view.Get<ScrollView>("fragments");
  Slider& slider_ = view.Get<Slider>("slider");
  std::function<void(const Prop&)> chosen_;
  PropList held_;
  std::optional<int> ReceiveSort;    ///< The picked entry of `held_`.
  std::int64_t ArtificeFragNum = 0;  ///< How many of it.
};

}  // namespace veyloran::growth
