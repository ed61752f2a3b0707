/*
 * Builds its rows once in the constructor, after which Show rewrites their values by index. The
 * three keys feed the hero through CardRoleUpGrade, and Upgraded leads a success back to Show by
 * way of the stage's Redraw.
 */
#include "heroes/levels/level_page.h"

#include "heroes/levels/level_rules.h"
#include "hub/rules/hero_dots.h"

namespace veyloran::heroes {

LevelPage::LevelPage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (int type = 0; type < kStoredAttributeCount; ++type) {
    const Node& row = attributes_.AddItem();
    row.Write("caption", LocalData::AllAttri[type]);
    row.Get("stripe").SetActive(type % 2 == 0);
  }
  for (int size = 0; size < std::ssize(LocalData::ExPropNum); ++size)
    foods_.AddItem().Write("name", LocalData::PropInfor(props::HeroFood(size)).name);

  const auto feeds = [this](int levels) {
    // The hero is looked up at the click, since one page serves whichever hero is shown.
    return [this, levels] { Upgraded(CardRoleUpGrade(GenClass, hero(), levels)); };
  };
  view.Bind("one-level", feeds(1));
  view.Bind("five-levels", feeds(5));
  // A request this high leaves the limit to CardRoleUpGrade, which stops at the player's level or
  // when the food is gone.
  view.Bind("all-levels", feeds(kTopPlayerLevel));
}

void LevelPage::Show() {
  RoleAttriReplace();
  RoleGradeShow();
  GradeConsumeShow();
  for (const char* key : {"one-level", "five-levels"}) ShowDot(view.Get(key), RDA0_1(GenClass, hero()));
}

void LevelPage::RoleAttriReplace() const {
  for (int index = 0; index < kStoredAttributeCount; ++index) {
    const auto type = static_cast<Attribute>(index);
    const std::string bonus = RoundedText(CharData().AllBonusAttribute[type], 1);
    const Node& row = attributes_.Child(index);
    row.Write("value", AttriPercentage(type, RoundedText(CharData().AllBasicsAttribute[type], 1)));
    // Tested after rounding, so a bonus that rounds away to "0" is left blank too.
    row.Write("bonus", bonus == "0" ? "" : "+" + AttriPercentage(type, bonus));
  }
}

void LevelPage::RoleGradeShow() const {
  const int level = CharData().Grade;
  const int need = PNeedEX(level);
  const int experience = need > 0 ? CharData().NowExperience : 0;
  view.Write("level", fmt::format("Lv.{}", level));
  // A need of 0 is written as "0 / 0", while the bar still gets a maximum of 1 rather than 0.
  view.Get<Bar>("experience")
      .SetProgress(experience, std::max(need, 1))
      .SetText(fmt::format("{} / {}", experience, need));
}

void LevelPage::GradeConsumeShow() const {
  for (int size = 0; size < foods_.childCount(); ++size) {
    const PropId food = props::HeroFood(size);
    foods_.Child(size).Get<PropIcon>("item").Show(food, std::to_string(data.Count(food)));
  }
}

}  // namespace veyloran::heroes
