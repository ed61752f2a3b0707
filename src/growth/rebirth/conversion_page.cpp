/*
 * Runs the conversion of fragments from choice to payout. The picker hands its choice to the slot,
 * the convert button asks for confirmation, and only the confirmed step calls the rules that
 * change the player's holdings. The optional in `placed_` is the one record of what lies in the
 * slot, and the drawing follows from it.
 */
#include "growth/rebirth/conversion_page.h"

#include "growth/common/growth_widgets.h"
#include "growth/rebirth/rebirth_rules.h"

namespace veyloran::growth {

ConversionPage::ConversionPage(Site site, Site picker)
    : Screen(site), No2PageRole(picker, [this](const Prop& fragments) { Place(fragments); }) {
  view.Bind("slot", [this] { No2PageRole.No2PageRoleShow(); });
  view.Bind("convert", [this] { ClickArtificeKey(); });
  view.Bind("shop", Opens(WindowCode::Shop));
  view.Get<PropIcon>("rate").Show(Prop{props::kSoul, kSoulsPerFragment});
  InvokeDetermineArtifice();
}

void ConversionPage::InvokeDetermineArtifice() {
  No2PageRole.Close();
  view.Get("effects").Clear();
  Place(std::nullopt);
}

// The single place where the slot is drawn, for filling and emptying alike. With 12 fragments the
// yield reads 12 * 25 = 300, and with none it reads 0.
void ConversionPage::Place(std::optional<Prop> fragments) {
  placed_ = fragments;
  view.Get("vacant").SetActive(!placed_);
  view.Write("yield", placed_ ? placed_->count * kSoulsPerFragment : 0);
  auto& icon = view.Get<PropIcon>("placed");
  icon.SetActive(placed_.has_value());
  icon.Play("common#pop");
  if (placed_) icon.Show(*placed_);
}

void ConversionPage::ClickArtificeKey() {
  if (!placed_) return GenClass.TipsFS("请先选择炼化碎片");
  GenClass.STipsIShow(
      {.text = fmt::format("是否将{}个{}碎片\n炼化为{}魂魄?", placed_->count,
                           LocalData::HeroName(placed_->id.AsHero()), placed_->count * kSoulsPerFragment),
       .onOk = [this] { DetermineArtifice(); }});
}

void ConversionPage::DetermineArtifice() {
  // The dialog answers later, so the slot is checked again before it is read.
  if (!placed_) return;
  const auto souls = ReceiveRArtifice(GenClass, *placed_);
  // A refusal leaves the fragments in the slot.
  if (Refused(souls)) return;
  // The slot is free at once; only the icon lingers while it burns.
  placed_.reset();
  GenClass.ReceivePropShow(*souls);
  Celebrate(GenClass, view.Get("effects"));
  view.Get("placed").Play("growth#ascend", [this] { Place(std::nullopt); });
}

}  // namespace veyloran::growth
