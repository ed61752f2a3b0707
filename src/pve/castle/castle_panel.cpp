/*
 * Draws a castle floor from the player's record and turns presses into calls to the castle rules.
 * A press on a tile uncovers a hidden cell or, once its content shows, leads to the treasure, the
 * fight or the stairs. The rules change the record, and ReceiveCastleNext then redraws from it.
 * Tiles, record and drawn_ share one cell index, and drawn_ remembers what each tile last showed
 * so that unchanged tiles are left alone.
 */
#include "pve/castle/castle_panel.h"

#include "pve/castle/castle_rules.h"

namespace veyloran::pve {
namespace {

using Kind = CastleCell::Kind;
using State = CastleCell::State;

// The grid is oblique.
constexpr Vec2 kColumnStep{116, -27};
constexpr Vec2 kRowStep{-70, -75};

std::string OutOf(int left, int all) { return fmt::format("{} / {}", left, all); }

}  // namespace

CastleFunction::CastleFunction(Site site) : Panel(site) {
  FloorShow();
  view.Bind("reset", [this] { ResetInterShow(); });
  view.Bind("reveal-all", [this] { RevealAll(); });
  view.Bind("purchase", [this] { PurchaseInterfaceShow(); });
  view.Bind("entrance/enter", [this] { NextFloor(); });
}

// Runs once, from the constructor, and adds the tiles in index order, because the other methods
// find a tile by its child index. The pictures come later, from MapPropShow.
void CastleFunction::FloorShow() {
  for (int index = 0; index < kCastleCellCount; ++index) {
    // With 7 columns, index 9 is row 1, column 2, and its tile stands at 2 * (116, -27) + (-70,
    // -75) = (162, -129).
    const int row = index / kCastleColumns, column = index % kCastleColumns;
    AllFloorParent.AddItem<Button>()
        .OnClick([this, index] { ClickFloor(index); })
        .SetPosition(kColumnStep * static_cast<float>(column) + kRowStep * static_cast<float>(row));
  }
}

void CastleFunction::ReceiveCastleNext() {
  for (int index = 0; index < kCastleCellCount; ++index) MapPropShow(index);
  view.Get("entrance").SetActive(data.CastleCheckpoint == 0);
  view.Write("floor/title", fmt::format("第{}层", data.CastleCheckpoint));
  view.Write("multiple/value", data.Castle10Reward);
  // Bought and won reveals are added without a cap at the daily number, so this can read 170 /
  // 150.
  view.Write("reveals/value", OutOf(data.CastleChallNum, kCastleDailyReveals));
  view.Write("monsters/value", OutOf(data.CastleNowMonster, data.CastleMaxMonster));
  view.Write("treasures/value", OutOf(data.CastleNowTreasure, data.CastleMaxTreasure));
}

void CastleFunction::MapPropShow(int index) {
  const CastleCell& cell = data.CastleProp[index];
  // The exchange stores the new cell and gives back the one drawn before; if they are equal, the
  // tile is already right.
  if (std::exchange(drawn_[index], cell) == cell) return;
  auto& tile = AllFloorParent.Child<Button>(index);
  // Removes the content of the last drawing, which would otherwise stay on the tile after the cell
  // is cleared.
  tile.Clear();
  tile.SetPicture(cell.state == State::Hidden ? "pve/castle/cover" : "pve/castle/ground");
  // Only a shown cell gets content, so a hidden one doesn't give away what it holds.
  if (cell.state != State::Shown || cell.kind == Kind::Empty) return;
  const char* kind = cell.kind == Kind::Monster    ? "monster"
                     : cell.kind == Kind::Treasure ? "treasure"
                                                   : "stairs";
  // It stands up from its tile, and a press on it counts as one on the tile.
  auto& content = tile.AddItem<Button>(kind).OnClick([this, index] { ClickFloor(index); });
  content.SetName(kind);
  if (cell.kind == Kind::Monster) content.Get<Model>("model").RolePShow2(cell.monster);
}

void CastleFunction::ClickFloor(int index) {
  EffectParent.AddItem("press").SetPosition(AllFloorParent.Child(index).position());
  // A shown cell has already cost its reveal. One that is done goes on to SendCastleClickF, which
  // refuses it with no message.
  if (data.CastleProp[index].state == State::Shown) return InvokeInterfaceShow(index);
  if (!Refused(SendCastleClickF(GenClass, index))) ShowRevealed({index});
}

void CastleFunction::InvokeInterfaceShow(int index) {
  const Kind kind = data.CastleProp[index].kind;
  if (kind == Kind::Treasure) {
    GenClass.AdInterShow2([this, index] { OpenTreasure(index); });
  } else if (kind == Kind::Monster) {
    GenClass.STipsIShow({.text = "是否出战此怪物", .onOk = Gated([this, index] { LineUpJump(index); })});
  } else if (kind == Kind::Stairs) {
    // Only the text differs at the top: NextFloor serves both cases, as SendCastleInto itself goes
    // from the top floor to outside.
    const bool top = data.CastleCheckpoint == battle::kTopCastleFloor;
    GenClass.STipsIShow(
        {.text = top ? "全部结束, 返回第一层" : "是否进入下一层", .onOk = [this] { NextFloor(); }});
  }
}

void CastleFunction::OpenTreasure(int index) {
  // The rules look at the cell again, so nothing is paid unless it still holds an uncovered
  // treasure.
  const auto granted = SendCastleTreasure(GenClass, index);
  if (Refused(granted)) return;
  GenClass.RewardIShow(*granted);
  ReceiveCastleNext();
}

void CastleFunction::LineUpJump(int index) {
  // The settling step keeps the cell's index, because a victory has to clear that very cell in the
  // record.
  GenClass.StartBattle({.encounter = battle::mode::Castle{data.CastleProp[index].monster},
                        .settle = [this, index](const auto& result) {
                          return ReceiveCastleMonster(GenClass, index, result);
                        }});
}

// Serves the entrance as well as the stairs. The new floor must be in the record before the
// redraw.
void CastleFunction::NextFloor() {
  SendCastleInto(GenClass);
  GenClass.PlaySound("drum");
  AllFloorParent.Play("common#fade-in");
  ReceiveCastleNext();
}

void CastleFunction::RevealAll() {
  const auto cells = SendCastleClickFAll(GenClass);
  if (!Refused(cells)) ShowRevealed(*cells);
}

// Takes one cell or many, with a single sound for the whole batch. The indices must be tile
// indices.
void CastleFunction::ShowRevealed(const std::vector<int>& cells) {
  GenClass.PlaySound("magic");
  for (const int index : cells)
    EffectParent.AddItem("reveal").SetPosition(AllFloorParent.Child(index).position());
  ReceiveCastleNext();
}

void CastleFunction::ResetInterShow() {
  // The text spells out the price, so it has to change together with kCastleResetPrice.
  GenClass.STipsIShow({.text = "重置需要消耗200水晶", .price = kCastleResetPrice, .onOk = [this] {
                         if (!Refused(SendCastleReset(GenClass))) ReceiveCastleNext();
                       }});
}

void CastleFunction::PurchaseInterfaceShow() {
  // The upper limit is what may still be bought, and BuyCastleReveals lowers it by each purchase.
  // The item is there to be shown: the purchase raises the reveal count, not the bag.
  GenClass.NumInterShow({.item = props::kCastleSpirit,
                         .max = data.CastleUpperLimit,
                         .unitPrice = kCastleRevealPrice,
                         .onOk = [this](int count) {
                           if (!Refused(BuyCastleReveals(GenClass, count))) ReceiveCastleNext();
                         }});
}

}  // namespace veyloran::pve
