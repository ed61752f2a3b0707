/*
 * Lists the player's runes as cards and lets them be worn, fused and refined. Cards, crucible and
 * click handlers hold store positions rather than runes, so a draw reads the store afresh. Wearing
 * and refining leave positions and grades alone, so a redraw is enough after them. Synthesis moves
 * runes in the store, so it starts the window over through StartState.
 */
#include "heroes/runes/rune_panel.h"

#include "heroes/equipment/piece_view.h"
#include "heroes/quality_text.h"
#include "heroes/roster/roster_panel.h"

namespace veyloran::heroes {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCardPitch{194, 264};

void PutInAttri(Node& lines, const AttributeList& attributes) {
  lines.Fill(attributes, [](Node& line, const AttributeAmount& entry) {
    line.Write("caption", LocalData::AllAttri[entry.type]);
    line.Write("value", AttriPercentage(entry.type, ShownText(entry.amount)));
  });
}

}  // namespace

RuneGemFunction::RuneGemFunction(Site site)
    : Panel(site), cards_(view.Get<ScrollView>("cards"), kColumns, kCardPitch, [this](Node& card, int index) {
        DrawCard(card, SaveSort[index]);
      }) {
  ColorQualityTabs(tabs_);
  tabs_.OnSelect([this](int tab) {
    // SwitchState stores the tab before it selects it, so a selection that it makes itself ends
    // here instead of starting another round.
    if (tab != OldPageNum) SwitchState(tab);
  });
  for (int slot = 0; slot < kRunesPerSynthesis; ++slot)
    slots_.Child<Button>(slot).OnClick([this, slot] { ClickTakeOut(slot); });
  view.Bind("synthesize", [this] { DetermineSynthesis(); });
  view.Bind("reforge", [this] { DetermineRefining(RuneRefining::Reforge); });
  view.Bind("reroll", [this] { DetermineRefining(RuneRefining::Reroll); });
}

void RuneGemFunction::StartState() {
  // Positions kept from an earlier visit or from before a synthesis may now point to other runes,
  // so the crucible starts empty.
  crucible_ = {};
  SwitchState(0);
  DrawCrucible();
  view.Write("held", fmt::format("{} / {}", data.RunesNum(), data.MaxRune));
}

void RuneGemFunction::SwitchState(int tab) {
  tabs_.Select(OldPageNum = tab);
  // Tab numbers are one above the grades: tab 3 lists grade 2, which RuneName calls 三级. The list
  // must be replaced before cards_.Show, as the cards look up their positions in it.
  SaveSort = SortedRunes(data.AllRune, tab > 0 ? std::optional(tab - 1) : std::nullopt);
  cards_.Show(std::ssize(SaveSort));
  view.Get("no-runes").SetActive(SaveSort.empty());
}

void RuneGemFunction::DrawCard(Node& card, StorePosition at) {
  const Rune& rune = data.AllRune[at];
  WriteInQuality(card.Get<Label>("name"), RuneName(rune), rune.grade);
  card.Get<PropIcon>("rune").Show(rune.AsProp());
  ShowWearer(card, rune.wearer);
  PutInAttri(card.Get("lines"), rune.attributes);
  card.Get("selection").SetActive(crucible_.Holds(at));
  card.Write("wear/label", rune.wearer ? "卸下" : "装备");
  card.Bind("wear", [this, at] { ClickEQ(at); });
  card.Bind("put-in", [this, at] { ClickPutIn(at); });
}

void RuneGemFunction::DrawCrucible() const {
  for (int slot = 0; slot < kRunesPerSynthesis; ++slot) {
    const auto& at = crucible_.slots[slot];
    auto& icon = slots_.Child(slot).Get<PropIcon>("rune");
    icon.SetActive(at.has_value());
    if (at) icon.Show(data.AllRune[*at].AsProp());
  }
  const auto& refined = crucible_.slots.front();
  PutInAttri(view.Get("refined"), refined ? data.AllRune[*refined].attributes : AttributeList{});
  view.Get("hint").SetActive(!refined);

  for (const auto& [way, name] :
       {std::pair{RuneRefining::Reforge, "reforge-cost"}, {RuneRefining::Reroll, "reroll-cost"}}) {
    const Prop price = RuneRefiningPrice(data.AllRune, crucible_, way);
    const std::int64_t held = data.Count(price.id);
    const Node& cost = view.Get<CostLabel>(name).Show(price.id, fmt::format("{} /  {}", held, price.count));
    ColorChange(cost.Get<Label>("amount"), held, 1);
  }
}

void RuneGemFunction::Redraw() const {
  cards_.Redraw();
  DrawCrucible();
}

void RuneGemFunction::ClickEQ(StorePosition at) {
  const auto* heroes = GenClass.AllGain.Find<CharacterFunction>();
  const auto hero = heroes != nullptr ? heroes->shownHero() : std::nullopt;
  // A worn rune comes off whichever hero wears it, even when no hero is shown; only putting one on
  // needs the hero view.
  if (data.AllRune[at].wearer) {
    SendRuneUns(GenClass, at);
  } else if (hero && !Refused(SendRuneEQ(GenClass, *hero, at))) {
    GenClass.PlaySound("buff");
  }
  Redraw();
}

void RuneGemFunction::ClickPutIn(StorePosition at) {
  if (!Refused(crucible_.PutIn(data.AllRune, at))) Redraw();
}

void RuneGemFunction::ClickTakeOut(int slot) {
  // The other slots do not move up. With the first one empty there is nothing to refine, until the
  // next rune put in fills it.
  crucible_.slots[slot].reset();
  Redraw();
}

void RuneGemFunction::DetermineSynthesis() {
  const auto fused = SendRuneSyn(GenClass, crucible_);
  if (Refused(fused)) return;
  StartState();
  Node& effects = view.Get("effects");
  effects.AddItem<PropIcon>("fused").Show(fused->AsProp());
  ShowForgeFlash(effects);
  GenClass.PlaySound("summon");
}

void RuneGemFunction::DetermineRefining(RuneRefining way) {
  if (Refused(SendRuneRefin(GenClass, crucible_, way))) return;
  // The rune stays in the first slot, so it can be refined again at once.
  Redraw();
  ShowForgeFlash(view.Get("effects"));
  GenClass.PlaySound("magic");
}

}  // namespace veyloran::heroes
