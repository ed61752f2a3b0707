#pragma once

#include "heroes/equipment/equip_dialog.h"
#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The hero view's equipment tab: the six slots, the suit, and the keys that work on all worn pieces at once.
class EquipmentPage : public HeroPage {
 public:
  EquipmentPage(Site site, HeroStage& stage);

  void Show() override;
  void Leave() override;

 private:
  /// Opens the detail of the slot's piece, or the equip dialog for an empty slot.
  void ClickEQBarData(int slot);
  void DrawDots() const;
  void LockHandle() const;
  template <typename T>
  void OneKeyDone(const Outcome<T>& outcome, std::string_view sound);

  Node& slots_ = view.Get("slots");
  PieceDetail detail_{heroView.AddPopup("heroes/equipment/detail"), [this] { LockHandle(); }};
  EquipDialog dialog_{heroView.AddPopup("heroes/equipment/dialog"), detail_, [this] { heroView.Redraw(); }};
};

}  // namespace veyloran::heroes
