/*
 * Stages a hero's outfit in a copy, so that pieces can be tried before anything is recorded.
 * EquipmentInterHandle fills staged_ from the records and builds the list. From there a cell leads
 * through the piece's detail to ClickEQPutIn and a filled slot leads to EQRemoveData; both change
 * staged_ alone and then redraw. The confirm key hands staged_ to ReceiveDetermineEQ, which makes
 * it what the hero wears.
 */
#include "heroes/equipment/equip_dialog.h"

namespace veyloran::heroes {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kCellPitch{108, 134};
/// From a slot to the key that empties it.
constexpr Vec2 kBelowSlot{0, -70};

}  // namespace

void ShowOutfit(const Node& slots, const EquipmentStore& store, const Outfit& outfit) {
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    const auto& at = outfit.slots[slot];
    auto& icon = slots.Child(slot).Get<PropIcon>("piece");
    icon.SetActive(at.has_value());
    if (at) icon.Show(store[*at]);
  }
}

EquipDialog::EquipDialog(Site site, PieceDetail& detail, Action confirmed)
    : Popup(site),
      detail_(detail),
      grid_(view.Get<ScrollView>("pieces"), kColumns, kCellPitch,
            [this](Node& cell, int index) { DrawCell(cell, listed_[index]); }) {
  for (int slot = 0; slot < kGearSlotCount; ++slot)
    slots_.Child<Button>(slot).OnClick([this, slot] { EQRemoveData(slot); });
  removal_.Bind("shelter", Hides(removal_));
  view.Get<KeyParent>("kind-tabs").OnSelect([this](int tab) {
    if (std::exchange(OldKeyNum, tab) != tab) EQSwitchShow(tab);
  });
  view.Bind("confirm", [this, confirmed = std::move(confirmed)] {
    // The outfit is written before the callback runs, so a callback that redraws from the records
    // finds the new pieces.
    ReceiveDetermineEQ(GenClass, hero_, staged_);
    Close();
    confirmed();
  });
}

void EquipDialog::EquipmentInterHandle(HeroId hero) {
  hero_ = hero;
  staged_ = Outfit::Of(GenClass, hero);
  view.Get<Model>("model").RolePShow(hero, data.Hero(hero));
  view.Write("hero-name/title", data.Hero(hero).Name);
  removal_.SetActive(false);
  EQSwitchShow(0);
  Redraw();
  Open();
}

void EquipDialog::Redraw() const {
  ShowOutfit(slots_, data.EquipmentTypeNum, staged_);
  grid_.Redraw();
}

void EquipDialog::EQSwitchShow(int tab) {
  const EquipmentStore& store = data.EquipmentTypeNum;
  PiecePositions pieces = WearablePieces(data, hero_);
  // Tab 1 stands for kind 0, so tab 3 keeps the pieces of kind 2.
  if (tab > 0) std::erase_if(pieces, [&](StorePosition at) { return store[at].id.kind != tab - 1; });
  listed_ = SortedPieces(store, std::move(pieces), PieceOrder::ByLevels);
  // The grid draws through listed_[index], so listed_ has to be replaced before the new count is
  // shown.
  grid_.Show(std::ssize(listed_));
  view.Get("no-pieces").SetActive(listed_.empty());
}

void EquipDialog::DrawCell(Node& cell, StorePosition at) {
  ShowPieceCell(cell, data.EquipmentTypeNum[at]);
  ShowWearer(cell, std::nullopt);
  cell.Get("staged").SetActive(staged_.Holds(at));
  cell.As<Button>().Unbind().OnClick([this, at] {
    detail_.Show(at, {{"装备", [this, at] { ClickEQPutIn(at); }}});
  });
}

void EquipDialog::ClickEQPutIn(StorePosition at) {
  // A refused piece leaves staged_ unchanged and the detail open.
  if (Refused(staged_.PutIn(data.EquipmentTypeNum, at))) return;
  detail_.Close();
  GenClass.PlaySound("pickup");
  Redraw();
}

void EquipDialog::EQRemoveData(int slot) {
  if (!staged_.slots[slot]) return;
  removal_.SetActive(true).SetPosition(slots_.position() + slots_.Child(slot).position() + kBelowSlot);
  // The key is bound anew for each slot, so it empties the one clicked last.
  removal_.Bind("remove", [this, slot] {
    staged_.slots[slot].reset();
    removal_.SetActive(false);
    Redraw();
  });
}

}  // namespace veyloran::heroes
