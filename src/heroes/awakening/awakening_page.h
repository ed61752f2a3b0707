#pragma once

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The hero's ten awakenings, a line each.
class AwakeningPage : public HeroPage {
 public:
  AwakeningPage(Site site, HeroStage& stage);
  void Show() override;

 private:
  Node& lines_ = view.Get("stages");
};

}  // namespace veyloran::heroes
