/*
 * Ties a tab number to its layout, the function that builds its page and the rule for its dot, so
 * the hero view can treat its tabs alike. Pages come out as HeroPage pointers, which lets one
 * table hold different page types.
 */
#include "heroes/hero_view/hero_tabs.h"

#include "heroes/awakening/awakening_page.h"
#include "heroes/equipment/equipment_page.h"
#include "heroes/levels/level_page.h"
#include "heroes/runes/rune_page.h"
#include "heroes/skills/skills_page.h"
#include "heroes/stars/star_page.h"
#include "heroes/talents/talent_page.h"
#include "hub/rules/hero_dots.h"

namespace veyloran::heroes {
namespace {

template <typename Page>
std::unique_ptr<HeroPage> Make(Site site, HeroStage& stage) {
  return std::make_unique<Page>(site, stage);
}

bool NoDot(const Player& /*player*/, HeroId /*hero*/) { return false; }

bool EquipmentDot(const Player& player, HeroId hero) {
  return RDA0_7_0_1(player, RDA0_7_0(player, hero).any()) || RDA0_6(player, hero);
}

bool RuneDot(const Player& player, HeroId hero) { return RDA0_5(player, RDA0_4(player, hero).any()); }

// A row's place is its tab number: kLevelTab is 0 and kSkillsTab is 1, so moving these rows means
// changing those constants.
constexpr std::array<HeroTab, kHeroTabCount> kTabs{{
    // 升级
    {"heroes/level-page", Make<LevelPage>, RDA0_1},
    // 技能
    {"heroes/skills-page", Make<SkillsPage>, NoDot},
    // 装备
    {"heroes/equipment/hero-page", Make<EquipmentPage>, EquipmentDot},
    // 升星
    {"heroes/star-page", Make<StarPage>, RDA0_2},
    // 天赋
    {"heroes/talent-page", Make<TalentPage>, RDA0_3},
    // 觉醒
    {"heroes/awakening-page", Make<AwakeningPage>, RDA0_10},
    // 符文
    {"heroes/runes/hero-page", Make<RunePage>, RuneDot},
}};

}  // namespace

// at() throws for a number outside 0 to 6.
const HeroTab& HeroTabAt(int tab) { return kTabs.at(tab); }

}  // namespace veyloran::heroes
