/*
 * Sells one choice of a won stage to the hero passed to AttributeInterShow, which must run before
 * a purchase because hero_ is set only there. The rows and prices are built once; each opening
 * only recolours the prices against what the player holds now.
 */
#include "heroes/awakening/choice_popup.h"

#include "heroes/awakening/awakening_rules.h"
#include "hub/rules/hero_growth.h"

namespace veyloran::heroes {

AwakeningChoicePopup::AwakeningChoicePopup(Site site, Action bought)
    : Popup(site), bought_(std::move(bought)) {
  for (int choice = 0; choice < kAwakeningChoices; ++choice) {
    const auto [type, amount] = AwakeningGain(choice);
    const Node& row = choices_.AddItem();
    row.Write("label", LocalData::AllAttri[type]);
    row.Write("gain", fmt::format("+{}%", ShownText(amount)));
    row.Get<Image>("orb").SetPicture(LocalData::AllProp(AwakeningPrice(choice).id));
    row.Write("price", fmt::format("X{}", AwakeningPrice(choice).count));
  }
  view.Bind("shade", [this] { Close(); });
  view.Bind("ok", [this] { DetermineAttri(); });
}

void AwakeningChoicePopup::AttributeInterShow(HeroId hero) {
  hero_ = hero;
  for (int choice = 0; choice < kAwakeningChoices; ++choice) {
    const Prop price = AwakeningPrice(choice);
    ColorChange(choices_.Child(choice).Get<Label>("price"), data.Count(price.id), price.count);
  }
  choices_.Select(0);
  Open();
}

void AwakeningChoicePopup::DetermineAttri() {
  const int choice = choices_.UseNum();
  // The choice is fixed when the question opens, so the text and the purchase name the same one.
  GenClass.STipsIShow(
      {.text = "是否选择, " + AwakeningText(choice), .onOk = [this, choice] { Buy(choice); }});
}

void AwakeningChoicePopup::Buy(int choice) {
  // A refusal leaves the pop-up open for another choice.
  if (Refused(SendAwakenAS(GenClass, hero_, choice))) return;
  Close();
  bought_();
}

}  // namespace veyloran::heroes
