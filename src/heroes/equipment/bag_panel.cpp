/*
 * Joins the bag's grid of pieces to its function pages. Quality tab and function tab together
 * decide what ListPieces puts into listed_; a click opens the details, and confirming there hands
 * the piece to every page, each of which keeps or rejects it. After work on a piece, Enhanced only
 * redraws, while WasReset lists anew and empties the slots.
 */
#include "heroes/equipment/bag_panel.h"

#include "heroes/quality_text.h"

namespace veyloran::heroes {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kCellPitch{108, 134};

enum FunctionPage { kStrengthenPage, kRefinePage, kStarPage, kResetPage };

// Strengthen and refine list every piece; reset leaves out plain pieces and worn ones.
bool IsListedFor(int page, const Equipment& piece) {
  if (page == kStarPage) return Takes(piece.id, Enhancement::Star);
  return page != kResetPage || (!IsPlain(piece) && !piece.wearer);
}

}  // namespace

EquipmentSwitch::EquipmentSwitch(Site site)
    : Panel(site), grid_(view.Get<ScrollView>("pieces"), kColumns, kCellPitch, [this](Node& cell, int index) {
        DrawCell(cell, listed_[index]);
      }) {
  ColorQualityTabs(qualityTabs_);
  qualityTabs_.OnSelect([this](int tab) { EquipmentQualitySwitch(tab); });
  functionTabs_.SetPages(view.Get("pages")).OnSelect([this](int page) { EquipmentFunctionSwitch(page); });
  view.Bind("smelt", [this] { smelting_.Show(); });
}

void EquipmentSwitch::StartState() { AllEquipmentShow(); }

void EquipmentSwitch::CloseState() {
  // The old number is set before Select runs, so the tab's handler sees no change and does not
  // list the pieces again.
  qualityTabs_.Select(OldPageNum = 0);
  functionTabs_.Select(OldFunctionNum = kStrengthenPage);
  detail_.Close();
  resetList_.Close();
  smelting_.Close();
}

void EquipmentSwitch::AllEquipmentShow() {
  quality_.reset();
  PutIn({});
  ListPieces(kStrengthenPage);
  view.Write("held", fmt::format("{} / {}", data.EquipmentNum(), data.MaxEQ));
}

void EquipmentSwitch::EquipmentQualitySwitch(int tab) {
  if (std::exchange(OldPageNum, tab) == tab) return;
  // Tab 0 shows all qualities and the others sit one above theirs: tab 3 means quality 2.
  quality_ = tab > 0 ? std::optional(tab - 1) : std::nullopt;
  functionTabs_.Select(OldFunctionNum = kStrengthenPage);
  ListPieces(kStrengthenPage);
}

void EquipmentSwitch::EquipmentFunctionSwitch(int page) {
  if (std::exchange(OldFunctionNum, page) != page) ListPieces(page);
}

void EquipmentSwitch::ListPieces(int page) {
  const auto isListed = [&](const Equipment& piece) {
    return (!quality_ || piece.id.quality == *quality_) && IsListedFor(page, piece);
  };
  const EquipmentStore& store = data.EquipmentTypeNum;
  // The grid draws its cells through listed_, so this comes before grid_.Show.
  listed_ = SortedPieces(store, PiecesWhere(store, isListed), PieceOrder::WornFirst);
  grid_.Show(std::ssize(listed_));
  view.Get("no-pieces").SetActive(listed_.empty());
}

void EquipmentSwitch::DrawCell(Node& cell, StorePosition at) {
  ShowPieceCell(cell, data.EquipmentTypeNum[at]);
  const Action putIn = [this, at] {
    detail_.Close();
    PutIn(at);
  };
  cell.As<Button>().Unbind().OnClick([this, at, putIn] { detail_.Show(at, {{"确定", putIn}}); });
}

void EquipmentSwitch::PutIn(std::optional<StorePosition> at) {
  for (BagPage* page : pages_) page->PutIn(at);
}

void EquipmentSwitch::RedrawPieces() const {
  for (const BagPage* page : pages_) page->RedrawSlot();
  grid_.Redraw();
}

void EquipmentSwitch::Enhanced() {
  Effect1Show("level-up");
  RedrawPieces();
}

void EquipmentSwitch::WasReset() {
  Effect1Show("magic");
  // A reset can change which pieces the current page lists, so the list is made again instead of
  // only redrawn.
  ListPieces(OldFunctionNum);
  PutIn({});
}

void EquipmentSwitch::Effect1Show(std::string_view sound) {
  ShowForgeFlash(view.Get("effects"));
  GenClass.PlaySound(sound);
}

}  // namespace veyloran::heroes
