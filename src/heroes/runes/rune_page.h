#pragma once

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The hero view's rune tab: six slots with what their runes give, and the way to the rune window.
class RunePage : public HeroPage {
 public:
  RunePage(Site site, HeroStage& stage);

  void Show() override;
  void Leave() override { popup_.SetActive(false); }

 private:
  Node& slots_ = view.Get("slots");
  Node& popup_ = view.Get("rune-popup");
};

}  // namespace veyloran::heroes
