/*
 * Leads a hero from the picker to the slot, then to a refund preview, and on confirmation to the
 * rebirth itself. `placed_` carries the choice between these steps, and the drawing of the slot
 * reads it. The preview only reads the save; the rules charge the price and change the hero when
 * the player confirms. A reset clears the choice together with both pop-ups, so none of them can
 * show a hero who is no longer placed.
 */
#include "growth/rebirth/rebirth_page.h"

#include "growth/common/growth_widgets.h"
#include "growth/rebirth/rebirth_rules.h"
#include "heroes/quality_text.h"

namespace veyloran::growth {
namespace {

void DrawRefundRow(Node& row, const Prop& refund) {
  row.Get<PropIcon>("item").Show(refund.id);
  row.Write("amount", fmt::format("数量:{}", refund.count));
  auto& name = row.Get<Label>("name");
  // A fragment is identified by its hero and takes that hero's name, so the catalogue is not
  // asked.
  if (refund.id.IsFragment()) {
    name.SetText(LocalData::HeroName(refund.id.AsHero()));
    return;
  }
  const CatalogueEntry entry = LocalData::PropInfor(refund.id);
  name.SetText(entry.name);
  if (refund.id.Class() == PropClass::Material) heroes::WriteInQuality(name, entry.name, entry.quality);
}

}  // namespace

RebirthPage::RebirthPage(Site site, const Node& window)
    : Screen(site),
      No1PageRole({site.hub, window.Get("hero-picker")}),
      RebronDInterface(window.Get("refund")) {
  view.Bind("slot", [this] { No1PageRoleShow(); });
  view.Bind("rebirth", [this] { ClickRebron(); });
  view.Get<CostLabel>("price").Show(kRebirthPrice);
  RebronDInterface.Get<CostLabel>("price").Show(kRebirthPrice);
  RebronDInterface.Bind("cancel", Hides(RebronDInterface));
  RebronDInterface.Bind("ok", [this] { SendoleReborn(); });
  InvokeDetermineReset();
}

void RebirthPage::InvokeDetermineReset() {
  // Cleared before the slot is drawn, since the drawing goes by this value.
  placed_.reset();
  No1PageRole.Close();
  RebronDInterface.SetActive(false);
  view.Get("effects").Clear();
  DrawSlot();
}

void RebirthPage::No1PageRoleShow() {
  auto& cards = No1PageRole.view.Get<ScrollView>("heroes");
  cards.Fill<HeroCard>(RebirthCandidates(data), [this](HeroCard& card, HeroId hero) {
    // With an empty slot the comparison is false for every hero, so no card is marked.
    card.Show(hero, data.Hero(hero)).SetChosen(hero == placed_);
    card.OnClick([this, hero, &card] { ClickRoleRebronData(hero, card); });
  });
  cards.ScrollToStart();
  No1PageRole.view.Get("nobody").SetActive(cards.childCount() == 0);
  No1PageRole.Open();
}

void RebirthPage::ClickRoleRebronData(HeroId hero, const HeroCard& picked) {
  // Cards are told apart by address, and exactly one stays marked. The cast relies on the list
  // holding hero cards only, so filler cells must not be added to it. The picker stays open after
  // the choice.
  for (Node* card : picked.parent()->children()) card->As<HeroCard>().SetChosen(card == &picked);
  placed_ = hero;
  DrawSlot();
}

void RebirthPage::DrawSlot() const {
  view.Get("vacant").SetActive(!placed_);
  view.Get("placed").SetActive(placed_.has_value());
  // The record can be looked up only for a placed hero, so an empty slot ends here with the figure
  // hidden.
  if (!placed_) return;
  const CharacterData& record = data.Hero(*placed_);
  view.Get<Model>("model").RolePShow(*placed_, record).Play("common#pop");
  view.Write("name/title", fmt::format("{} +{}  Lv.{}", record.Name, record.Talent, record.Grade));
  view.Get<StarRow>("stars").RoleStarShow(record.RoleStar);
}

void RebirthPage::ClickRebron() {
  if (!placed_) return GenClass.TipsFS(kNoHeroToRebirth);
  auto& rows = RebronDInterface.Get<ScrollView>("rows");
  // The rows come from the same function that the rebirth pays out by, so the list agrees with the
  // payout as long as the hero is unchanged.
  rows.Fill(RebirthRefund(data, *placed_), DrawRefundRow);
  rows.ScrollToStart();
  const CharacterData& record = data.Hero(*placed_);
  RebronDInterface.Get<Model>("figure").RolePShow(*placed_, record);
  RebronDInterface.Write("level/value", record.Grade);
  RebronDInterface.Write("star/value", record.RoleStar);
  RebronDInterface.Write("talent/value", record.Talent);
  RebronDInterface.Write("awakening/value", record.AwakeningCount());
  RebronDInterface.SetActive(true);
}

void RebirthPage::SendoleReborn() {
  if (!placed_) return GenClass.TipsFS(kNoHeroToRebirth);
  // On a refusal the preview stays open and the hero stays placed.
  if (Refused(ReceiveRoleReborn(GenClass, *placed_))) return;
  RebronDInterface.SetActive(false);
  // The slot is free at once; only the figure lingers while it ascends.
  placed_.reset();
  Celebrate(GenClass, view.Get("effects"));
  // `DrawSlot` reads the slot when the animation ends, so a hero placed in the meantime is drawn
  // rather than wiped.
  view.Get("model").Play("growth#ascend", [this] { DrawSlot(); });
}

}  // namespace veyloran::growth
