/*
 * Draws gear for lists and pop-ups: small helpers write a bonus, a name, a wearer and a whole
 * cell, and PieceDetail builds its pop-up from some of the same helpers. Show records the store
 * position and reads the piece at it, then fills the view before opening it. The lock key later
 * acts on that recorded position.
 */
#include "heroes/equipment/piece_view.h"

#include "heroes/equipment/forge_rules.h"
#include "heroes/quality_text.h"

namespace veyloran::heroes {

std::string GearBonusValue(const AttributeAmount& bonus) {
  return AttriPercentage(bonus.type, "+" + ShownText(bonus.amount));
}

void ShowPieceName(Label& label, const Equipment& piece) {
  WriteInQuality(label, LocalData::PropInfor(piece.AsProp()).name, piece.id.quality);
}

void ShowWearer(const Node& holder, const std::optional<Wearer>& wearer) {
  const Node& mark = holder.Get("wearer").SetActive(wearer.has_value());
  if (wearer) mark.Get<Image>("face").SetPicture(LocalData::Portrait({wearer->hero}));
}

void ShowPieceCell(const Node& cell, const Equipment& piece) {
  cell.Get<PropIcon>("piece").Show(piece);
  ShowPieceName(cell.Get<Label>("name"), piece);
  cell.Get("lock").SetActive(piece.locked);
  ShowWearer(cell, piece.wearer);
}

void ShowForgeFlash(Node& anchor) { anchor.Instantiate("heroes/equipment/flash"); }

PieceDetail::PieceDetail(Site site, Action lockChanged) : Popup(site) {
  view.Bind("shade", [this] { Close(); });
  // Reads shown_ when clicked, so this one binding serves whichever piece Show was last given.
  view.Bind("lock-key", [this, lockChanged = std::move(lockChanged)] {
    ReceiveEQLock(GenClass, shown_);
    Close();
    lockChanged();
  });
}

void PieceDetail::Show(StorePosition at, const std::vector<Key>& keys) {
  shown_ = at;
  const Equipment& piece = data.EquipmentTypeNum[at];
  view.Get<PropIcon>("piece").Show(piece.AsProp());
  view.Get("rays").SetTint(kQualityColors[piece.id.quality]);
  ShowPieceName(view.Get<Label>("name"), piece);
  view.Get("lock-key/marks").ShowOnly(piece.locked ? 1 : 0);
  DrawBonuses(piece);

  const EquipmentTexts texts = LocalData::EQStrA(piece.id);
  view.Write("special", "专属加成: " + texts.special);
  view.Write("suit", "套装(三件): " + texts.suit);

  Node& row = view.Get("keys");
  // Show can run again on the same pop-up, so the keys of the last showing must go before new ones
  // are added.
  row.Clear();
  // The main key is told by its address, so equal captions cannot confuse it; with no keys the
  // body does not run and back() is not reached.
  for (const Key& key : keys)
    row.AddItem<Button>(&key == &keys.back() ? "main" : "other").SetText(key.caption).OnClick(key.action);
  Open();
}

void PieceDetail::DrawBonuses(const Equipment& piece) const {
  // The child index is the enumeration's value, so the rows of the layout must keep that order.
  for (const Enhancement way : kEnhancements) {
    const Node& row = view.Get("bonuses").Child(static_cast<int>(way)).SetActive(Takes(piece.id, way));
    const int level = LevelOf(piece, way);
    if (way == Enhancement::Star) {
      row.Get<StarRow>("stars").RoleStarShow(level);
    } else {
      row.Write("level", level > 0 ? std::to_string(level) : "");
    }
    row.Get("lines").Fill<Label>(BonusAtLevel(piece.id, way, level), [](Label& line, AttributeAmount bonus) {
      line.SetText(fmt::format("{}{}", LocalData::AllAttri[bonus.type], GearBonusValue(bonus)));
    });
  }
}

}  // namespace veyloran::heroes
