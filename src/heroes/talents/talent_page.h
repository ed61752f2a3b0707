#pragma once

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The class's eighteen talents, and the four slots on the way to the next.
class TalentPage : public HeroPage {
 public:
  TalentPage(Site site, HeroStage& stage);
  void Show() override;
  void Leave() override { lines_.ScrollToStart(); }

 private:
  void ShowLines() const;
  void RoleTalentAttributeShow(int slot) const;
  void RoleTalentPropShow(int slot) const;
  void TalentBullionConsumeShow() const;

  ScrollView& lines_ = view.Get<ScrollView>("talents");
  Node& slots_ = view.Get("slots");
};

}  // namespace veyloran::heroes
