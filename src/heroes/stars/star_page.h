#pragma once

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// The hero's growth and star bonus, now and with the next star, and what that star costs.
class StarPage : public HeroPage {
 public:
  StarPage(Site site, HeroStage& stage);
  void Show() override;

 private:
  void RoleStarAttributeShow() const;
  void RoleFragmentShow() const;
};

}  // namespace veyloran::heroes
