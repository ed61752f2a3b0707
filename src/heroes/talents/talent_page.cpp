/*
 * Shows the talents line by line and runs the two steps to the next one: train the four slots,
 * then advance. The constructor makes the lines and slots once, and Show fills them by index from
 * the hero's record. The train and advance keys take turns, as AllSlotsTrained decides which is
 * active. Both purchases are made in talent_rules, which does its own checks.
 */
#include "heroes/talents/talent_page.h"

#include "heroes/quality_text.h"
#include "heroes/talents/talent_rules.h"
#include "hub/rules/hero_dots.h"
#include "hub/rules/hero_growth.h"
#include "hub/rules/number_words.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

constexpr Color kUnreachedColor = Color::Rgb(0xc8c8c8);

}  // namespace

TalentPage::TalentPage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (int line = 0; line < kTopTalent; ++line) lines_.AddItem();
  for (int slot = 0; slot < kTalentSlots; ++slot) slots_.AddItem();
  view.Bind("train", [this] { Upgraded(TalentTraining(GenClass, hero())); });
  view.Bind("advance", [this] { Upgraded(TalentUpGrade(GenClass, hero())); });
}

void TalentPage::Show() {
  ShowLines();
  for (int slot = 0; slot < kTalentSlots; ++slot) {
    RoleTalentAttributeShow(slot);
    RoleTalentPropShow(slot);
  }
  TalentBullionConsumeShow();
  ShowDot(view.Get("talent-keys"), RDA0_3(GenClass, hero()));
}

void TalentPage::ShowLines() const {
  // One text for each talent is expected; with fewer, at() below throws.
  const auto texts = Split(LocalData::TIntroduce[CharData().Occu], "; ");
  for (int talent = 0; talent < kTopTalent; ++talent) {
    const bool reached = talent < CharData().Talent;
    const Node& line = lines_.Child(talent);
    auto& text = line.Get<Label>("text");
    WriteInQuality(text, texts.at(talent), TanlentCH(talent));
    // Must follow WriteInQuality, which would otherwise put the quality colour back over the grey.
    if (!reached) text.SetColor(kUnreachedColor);
    line.Get<Image>("mark").SetPicture(reached ? "ui/star-gold" : "ui/star-empty");
  }
}

void TalentPage::RoleTalentAttributeShow(int slot) const {
  const CharacterData& record = CharData();
  const auto [type, amount] = TalentSlotGain(record.Occu, record.Talent, slot);
  const std::string gain = std::string(LocalData::AllAttri[type]) + AttriPercentage(type, ShownText(amount));
  WriteInQuality(slots_.Child(slot).Get<Label>("gain"),
                 record.Talent < kTopTalent ? gain : kAllTalentsReached, TanlentCH(record.Talent));
}

void TalentPage::RoleTalentPropShow(int slot) const {
  const CharacterData& record = CharData();
  const Node& card = slots_.Child(slot);
  const PropId gem = props::TalentGem(LocalData::TanlentType1[record.Occu][slot], TanlentCH(record.Talent));
  // After the last talent there is nothing to train, so the slots count as done and show no need.
  const bool done = record.Talent >= kTopTalent || record.CompleteTalent[slot];
  card.Get<PropIcon>("gem").Show(gem);
  card.Get("trained").SetActive(done);
  auto& count = card.Get<Label>("need").SetText("");
  if (done) return;
  const std::int64_t need = TalentGemPrice(record, slot).count;
  ColorChange(count.SetText(fmt::format("{} / {}", WangWord(data.Count(gem)), need)), data.Count(gem), need);
}

void TalentPage::TalentBullionConsumeShow() const {
  const bool advancing = AllSlotsTrained(CharData());
  const auto trainable = std::ssize(TrainableSlots(GenClass, hero()));
  const int levelNeed = TalentLevelNeed(CharData().Talent);
  // With the last talent reached, AllSlotsTrained is false and nothing is trainable, so the train
  // key stays, grey and with a cost of 0.
  view.Get("train").SetActive(!advancing).SetGrey(trainable == 0);
  // While the hero's level is too low, the key names the level needed instead of the action.
  view.Get<Button>("advance")
      .SetText(CharData().Grade < levelNeed ? fmt::format("Lv.{}", levelNeed) : "进阶")
      .SetActive(advancing);
  // Training is paid for each slot that can be trained now: with gems for three slots it costs
  // three times the slot price.
  const std::int64_t gold = advancing ? kTalentAdvancePrice.count : kTalentSlotPrice.count * trainable;
  view.Get<CostLabel>("gold").Show(props::kGold, std::to_string(gold));
}

}  // namespace veyloran::heroes
