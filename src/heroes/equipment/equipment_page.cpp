/*
 * Shows what a hero wears and offers work on the whole outfit with one press. Show closes the
 * popups and then draws slots, suit, stone counts and dots from the records. The one-key handlers
 * run a rule and pass its outcome to OneKeyDone, which redraws the hero view on success; the
 * dialog's confirm callback does the same.
 */
#include "heroes/equipment/equipment_page.h"

#include "heroes/equipment/forge_rules.h"
#include "hub/rules/hero_dots.h"
#include "hub/rules/number_words.h"

namespace veyloran::heroes {
namespace {

// Ties a key to its way of enhancing and to the test for its dot, so that binding and dots run off
// one table.
struct EnhancingKey {
  const char* name;
  Enhancement way;
  bool (*hasDot)(const Player&, HeroId);
};
constexpr std::array<EnhancingKey, 3> kEnhancingKeys{{{"strengthen", Enhancement::Strengthen, RDA0_7_1},
                                                      {"refine", Enhancement::Refine, RDA0_7_2},
                                                      {"star", Enhancement::Star, RDA0_7_3}}};

}  // namespace

template <typename T>
void EquipmentPage::OneKeyDone(const Outcome<T>& outcome, std::string_view sound) {
  // After a refusal there is no sound and no redraw.
  if (Refused(outcome)) return;
  GenClass.PlaySound(sound);
  heroView.Redraw();
}

EquipmentPage::EquipmentPage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (int slot = 0; slot < kGearSlotCount; ++slot)
    slots_.Child<Button>(slot).OnClick([this, slot] { ClickEQBarData(slot); });
  for (const EnhancingKey& key : kEnhancingKeys)
    view.Bind(key.name, [this, key] { OneKeyDone(EQOneKeyEnhance(GenClass, hero(), key.way), "level-up"); });
  view.Bind("reset", [this] { OneKeyDone(EQOneKeyResetSend(GenClass, hero()), "magic"); });
  view.Bind("take-off", [this] { OneKeyDone(EQOneKeyTakeOffSend(GenClass, hero()), "pickup"); });
}

void EquipmentPage::Show() {
  // The popups may still show a piece or a staged outfit from before, so they close before the
  // page is drawn.
  Leave();
  ShowOutfit(slots_, data.EquipmentTypeNum, Outfit::Of(GenClass, hero()));
  const auto& suit = CharData().EquipmentSuit;
  view.Write("suit", suit ? "套装三件: \n" + LocalData::EQStrA(*suit).suit : " ");
  view.Get("no-suit").SetActive(!suit);
  view.Get("suit-glow").SetActive(suit.has_value());
  for (const auto& [name, stone] :
       {std::pair{"strengthen-stones", props::kStrengthenStone}, {"refine-stones", props::kRefineStone}})
    view.Get<CostLabel>(name).Show(stone, WangWord(data.Count(stone)));
  DrawDots();
}

void EquipmentPage::Leave() {
  detail_.Close();
  dialog_.Close();
}

void EquipmentPage::DrawDots() const {
  const auto empty = RDA0_7_0(GenClass, hero());
  for (int slot = 0; slot < kGearSlotCount; ++slot) ShowDot(slots_.Child(slot), empty[slot]);
  for (const EnhancingKey& key : kEnhancingKeys) ShowDot(view.Get(key.name), key.hasDot(GenClass, hero()));
}

void EquipmentPage::LockHandle() const {
  // A closed dialog can be left alone, because EquipmentInterHandle rebuilds the list and redraws
  // when it opens.
  if (dialog_.IsOpen()) dialog_.Redraw();
}

void EquipmentPage::ClickEQBarData(int slot) {
  // Serves both the detail's replace key and the click on an empty slot. The hero is asked for
  // when the action runs, not when it is made.
  const Action EQReplace = [this] {
    detail_.Close();
    dialog_.EquipmentInterHandle(hero());
  };
  const Action forge = [this] {
    detail_.Close();
    GenClass.AllGain.JionWindow(WindowCode::Equipment);
  };
  const auto at = Outfit::Of(GenClass, hero()).slots[slot];
  if (!at) return EQReplace();
  detail_.Show(*at, {{"替换", EQReplace}, {"锻造", forge}});
}

}  // namespace veyloran::heroes
