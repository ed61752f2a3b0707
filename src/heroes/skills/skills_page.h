#pragma once

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The hero's normal attack, skill, ultimate and passive in words.
class SkillsPage : public HeroPage {
 public:
  using HeroPage::HeroPage;
  void Show() override;
};

}  // namespace veyloran::heroes
