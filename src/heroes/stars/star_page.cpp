/*
 * Shows what a hero's stars give now and with the next one, and buys that star. The constructor
 * makes the attribute rows once, in the order of kGrowingAttributes, and Show later fills them by
 * index, so the two orders must stay the same. The purchase itself is left to CardRoleUpStar.
 */
#include "heroes/stars/star_page.h"

#include "heroes/stars/star_rules.h"
#include "hub/rules/hero_growth.h"
#include "hub/rules/number_words.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

// Draws one line of the price. The text is free, while the colour comes from comparing held with
// need.
void ShowStarCost(const Node& line, PropId id, std::string_view text, std::int64_t held, std::int64_t need) {
  line.Get<PropIcon>("icon").Show(id);
  ColorChange(line.Get<Label>("amount").SetText(text), held, need);
}

}  // namespace

StarPage::StarPage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (const char* table : {"growth", "bonuses"}) {
    view.Get(table).Fill(kGrowingAttributes, [](const Node& row, Attribute type) {
      row.Write("caption", LocalData::AllAttri[type]);
      row.Get("stripe").SetActive(type != Attribute::Defence);
    });
  }
  view.Bind("add-star", [this] { Upgraded(CardRoleUpStar(GenClass, hero())); });
}

void StarPage::Show() {
  const int star = CharData().RoleStar;
  view.Get<StarRow>("stars-now").RoleStarShow(star);
  view.Get<StarRow>("stars-next").RoleStarShow(star + 1);
  view.Get("all-stars").SetActive(star >= kTopStar);
  RoleStarAttributeShow();
  RoleFragmentShow();
  // Greyed by the same check that the purchase makes, so the key and the rule agree.
  view.Get("add-star").SetGrey(!CanGainStar(GenClass, hero()));
}

void StarPage::RoleStarAttributeShow() const {
  const int star = CharData().RoleStar;
  // There is no star after the top one, so the tables below are not asked for it.
  const bool top = star >= kTopStar;
  for (int row = 0; row < std::ssize(kGrowingAttributes); ++row) {
    const Node& growth = view.Get("growth").Child(row);
    growth.Write("value", TwoDecimals(LevelGrowth(hero(), star)[row]));
    growth.Write("next", top ? kAllStarsReached : TwoDecimals(LevelGrowth(hero(), star + 1)[row]));
    const Node& bonus = view.Get("bonuses").Child(row);
    // StarBonus is looked up by the star that is left: at three stars the last bonus gained is
    // entry 2 and the next is entry 3. One star has no bonus behind it, hence the 0.
    bonus.Write("value", star > 1 ? TwoDecimals(StarBonus(hero(), star - 1)[row]) : "0");
    bonus.Write("next", top ? kAllStarsReached : TwoDecimals(StarBonus(hero(), star)[row]));
  }
}

void StarPage::RoleFragmentShow() const {
  const Node& fragmentLine = view.Get("fragments");
  const Node& goldLine = view.Get("gold");
  const PropId fragment = PropId::Fragment(hero());
  if (CharData().RoleStar >= kTopStar) {
    // Zero held against zero needed, as there is nothing left to buy.
    ShowStarCost(fragmentLine, fragment, kAllStarsReached, 0, 0);
    ShowStarCost(goldLine, props::kGold, kAllStarsReached, 0, 0);
    return;
  }
  const PropList price = StarPrice(hero(), CharData().RoleStar);
  const std::int64_t fragments = price.Count(fragment);
  const std::int64_t gold = price.Count(props::kGold);
  ShowStarCost(fragmentLine, fragment, fmt::format("{} / {}", data.Count(fragment), fragments),
               data.Count(fragment), fragments);
  ShowStarCost(goldLine, props::kGold, WangWord(data.Count(props::kGold)) + " / " + WangWord(gold),
               data.Count(props::kGold), gold);
}

}  // namespace veyloran::heroes
