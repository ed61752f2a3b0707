#pragma once

#include <memory>
#include <string_view>

#include "heroes/hero_view/hero_page.h"

namespace veyloran::heroes {

/// A tab of the hero view: its page, and when it carries a dot.
struct HeroTab {
  std::string_view layout;
  std::unique_ptr<HeroPage> (*make)(Site, HeroStage&);
  bool (*hasDot)(const Player&, HeroId);
};

inline constexpr int kHeroTabCount = 7;
inline constexpr int kLevelTab = 0;
inline constexpr int kSkillsTab = 1;

/// From the top tab down.
const HeroTab& HeroTabAt(int tab);

}  // namespace veyloran::heroes
