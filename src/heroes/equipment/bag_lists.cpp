/*
 * Lets the player tick many pieces and reset or smelt them in one go. Show collects the listed
 * positions into ticks_, order_ sorts them for display, and the grid draws its rows from both.
 * Once the rules accept the ticked pieces, Finish closes the list, tells the owner and opens a
 * result window. Both ticks_ and order_ hold store positions, so a changed store calls for a new
 * Show.
 */
#include "heroes/equipment/bag_lists.h"

#include "heroes/equipment/piece_view.h"
#include "heroes/quality_text.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

constexpr int kColumns = 2;
constexpr Vec2 kRowPitch{334, 95};

constexpr std::array kRefundItems{props::kGold,        props::kStrengthenStone, props::kRefineStone,
                                  props::StarStone(2), props::StarStone(3),     props::StarStone(4)};
constexpr std::array kYieldItems{props::kEquipmentCoin, props::StarStone(2), props::StarStone(3),
                                 props::StarStone(4)};

}  // namespace

TickListPopup::TickListPopup(Site site, bool (*listed)(const Equipment&), Action done)
    : Popup(site),
      listed_(listed),
      done_(std::move(done)),
      rows_(view.Get<ScrollView>("rows"), kColumns, kRowPitch,
            [this](Node& row, int index) { DrawRow(row, order_[index]); }) {
  view.Bind("shade", [this] { Close(); });
}

void TickListPopup::Show() {
  ticks_ = TickList(PiecesWhere(data.EquipmentTypeNum, listed_));
  // ticks_ must be rebuilt first, since the order is a sort of its listed positions.
  order_ = SortedPieces(data.EquipmentTypeNum, ticks_.listed(), PieceOrder::ByCode);
  rows_.Show(std::ssize(order_));
  view.Get("none").SetActive(order_.empty());
  RedrawTicks();
  Open();
}

void TickListPopup::DrawRow(Node& row, StorePosition at) {
  const Equipment& piece = data.EquipmentTypeNum[at];
  const bool ticked = ticks_.ticked().contains(at);
  row.Get<PropIcon>("piece").Show(piece);
  ShowPieceName(row.Get<Label>("name"), piece);
  row.Get("tick").SetActive(ticked);
  // Rows are drawn again on every tick, so the former handler is removed or clicks would pile up.
  // The handler keeps the tick state of this drawing: pressing a ticked row clears it, and the
  // redraw binds the opposite.
  row.As<Button>().Unbind().OnClick([this, at, ticked] {
    ticks_.Set(at, !ticked);
    RedrawTicks();
  });
}

void TickListPopup::RedrawTicks() const {
  rows_.Redraw();
  view.Write("ticked", fmt::format("已选 {} / {}", ticks_.ticked().size(), order_.size()));
}

Node& TickListPopup::Finish(std::string_view resultLayout, const PropList& gained,
                            std::span<const PropId> shown) {
  Close();
  done_();
  // The result hangs from the pop-up's parent, so it does not depend on the list that was just
  // closed. It destroys itself on either key.
  Node& result = view.parent()->Instantiate(resultLayout);
  for (const char* key : {"close", "shade"}) result.Bind(key, [&result] { result.Destroy(); });
  result.Get("gains").Fill(shown, [&gained](Node& entry, PropId id) {
    // Every item in `shown` gets an icon; one that was not gained stays, greyed, with its amount
    // of 0.
    entry.Get<PropIcon>("item").Show(id).SetGrey(gained.Count(id) == 0);
    entry.Write("amount", gained.Count(id));
  });
  GenClass.PlaySound("reward");
  return result;
}

ResetList::ResetList(Site site, Action done) : TickListPopup(site, IsResettable, std::move(done)) {
  view.Bind("all", [this] {
    ticks_.TickAll();
    RedrawTicks();
  });
  view.Bind("confirm", [this] { EQOneKeyReset(); });
}

void ResetList::EQOneKeyReset() {
  const auto refund = ReceiveEQReset(GenClass, ticks_.TickedAmongFirst());
  if (!Refused(refund)) Finish("heroes/equipment/bag#reset-result", *refund, kRefundItems);
}

SmeltingList::SmeltingList(Site site, Action done) : TickListPopup(site, IsSmeltable, std::move(done)) {
  for (int quality = 0; quality < SwitchColor.childCount(); ++quality)
    SwitchColor.Child<Toggle>(quality).OnChange([this, quality](bool on) { SwicthMelEQData(quality, on); });
  view.Bind("shop", Opens(WindowCode::Shop));
  view.Bind("confirm", [this] { ClickDetermineMel(); });
}

void SmeltingList::Show() {
  for (Node* toggle : SwitchColor.children()) toggle->As<Toggle>().SetOn(false);
  TickListPopup::Show();
}

void SmeltingList::SwicthMelEQData(int quality, bool ticked) {
  // One toggle overrides single ticks: it sets or clears every listed piece of its quality and
  // leaves the others.
  for (const StorePosition at : ticks_.listed())
    if (data.EquipmentTypeNum[at].id.quality == quality) ticks_.Set(at, ticked);
  RedrawTicks();
}

void SmeltingList::ClickDetermineMel() {
  if (ticks_.ticked().empty()) return;
  const auto isPrecious = [this](StorePosition at) {
    return data.EquipmentTypeNum[at].id.quality >= kLeastStarQuality;
  };
  // Quality at or above kLeastStarQuality counts as precious; one such piece is enough to ask.
  if (std::ranges::none_of(ticks_.ticked(), isPrecious)) return ReceiveEQMelting();
  GenClass.STipsIShow(
      {.text = "所选装备中有紫色及以上品质\n是否继续熔炼?", .onOk = [this] { ReceiveEQMelting(); }});
}

void SmeltingList::ReceiveEQMelting() {
  const auto smelted = EQMelting(GenClass, ticks_.FirstTicked());
  if (Refused(smelted)) return;
  const Node& result = Finish("heroes/equipment/bag#smelting-result", smelted->yield, kYieldItems);
  Node& counts = result.Get("counts");
  // Every quality gets a row, even with a count of 0.
  for (int quality = 0; quality < kQualityCount; ++quality) {
    const Node& entry = counts.AddItem();
    WriteInQuality(entry.Get<Label>("quality"), LocalData::PGrade[quality], quality);
    entry.Write("count", smelted->counts[quality]);
  }
}

}  // namespace veyloran::heroes
