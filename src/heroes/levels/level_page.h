#pragma once

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The hero's attributes, its experience, and the food to level it with.
class LevelPage : public HeroPage {
 public:
  LevelPage(Site site, HeroStage& stage);
  void Show() override;
  void Leave() override { attributes_.ScrollToStart(); }

 private:
  void RoleAttriReplace() const;
  void RoleGradeShow() const;
  void GradeConsumeShow() const;

  ScrollView& attributes_ = view.Get<ScrollView>("attributes");
  Node& foods_ = view.Get("foods");
};

}  // namespace veyloran::heroes
