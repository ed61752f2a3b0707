/*
 * Shows the sword heart's level, its bonus now and one level on, and the power gained towards that
 * level. StartState draws both parts from the saved data, and UpGrade calls it again after a
 * purchase, since one click can buy several levels. Upgrade effects gather under EffectParent
 * until CloseState clears them.
 */
#include "heroes/sword_heart/sword_heart_panel.h"

#include "heroes/sword_heart/sword_heart_rules.h"
#include "hub/rules/account_bonuses.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {

BreedingWar::BreedingWar(Site site) : Panel(site) {
  view.Bind("close", Closes(OverlayCode::SwordHeart));
  OpenUpGradeKey.OnClick([this] { UpGrade(); });
}

void BreedingWar::StartState() {
  EXShow();
  GradeShow();
}

void BreedingWar::EXShow() const {
  const std::int64_t gain = SwordHeartGain(data);
  const std::int64_t need = SwordHeartNeed(data.BreeWGrade);
  view.Get<Bar>("gain")
      .SetProgress(static_cast<double>(gain), static_cast<double>(need))
      .SetText(fmt::format("{} / {}", gain, need));
  OpenUpGradeKey.K5State(gain > need ? KeyState::Ready : KeyState::Waiting, "升级");
}

void BreedingWar::GradeShow() const {
  const auto show = [this](std::string_view name, int level) {
    const Node& card = view.Get(name);
    card.Write("grade", fmt::format("{}级", level));
    card.Get("rows").Fill(SwordHeartBonus(level), [](const Node& row, AttributeAmount bonus) {
      row.Write("caption", LocalData::AllAttri[bonus.type]);
      row.Write("value", "+" + ShownText(bonus.amount));
    });
  };
  view.Write("level", fmt::format("Lv.{}:", data.BreeWGrade));
  // Both cards hold the whole bonus of their level, not the step between the two.
  show("now", data.BreeWGrade);
  show("next", data.BreeWGrade + 1);
}

void BreedingWar::UpGrade() {
  if (Refused(BreeWUpGrade(GenClass))) return;
  EffectParent.Instantiate("heroes/effects#upgrade");
  GenClass.PlaySound("level-up");
  StartState();
}

}  // namespace veyloran::heroes
