#pragma once

#include "growth/rebirth/fragment_picker.h"

namespace veyloran::growth {

/// The page on which fragments are put into the furnace and come out as souls.
class ConversionPage : public Screen {
 public:
  ConversionPage(Site site, Site picker);
  /// Empties the slot and closes the picker.
  void InvokeDetermineArtifice();

 private:
  void Place(std::optional<Prop> fragments);
  void ClickArtificeKey();
  void DetermineArtifice();

  FragmentPicker No2PageRole;
  std::optional<Prop> placed_;
};

}  // namespace veyloran::growth
