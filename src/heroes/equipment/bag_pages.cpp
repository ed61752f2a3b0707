/*
 * Puts one chosen piece in a page's slot and shows what enhancing or resetting it would do. PutIn
 * filters through Accepts, draws the slot and then calls DrawPanel of the derived page. The pages
 * change the store only through the forge rules and report success through their callbacks,
 * leaving the rest of the bag to the owner.
 */
#include "heroes/equipment/bag_pages.h"

#include "heroes/equipment/forge_rules.h"
#include "heroes/equipment/piece_view.h"
#include "hub/rules/number_words.h"

namespace veyloran::heroes {
namespace {

/// Gold first, as the pages list it.
PropList GoldFirst(PropList props) {
  // Stable, so the other props keep their order: stone, gold, orb becomes gold, stone, orb.
  std::ranges::stable_partition(props, [](const Prop& prop) { return prop.id == props::kGold; });
  return props;
}

}  // namespace

void BagPage::PutIn(std::optional<StorePosition> at) {
  // No position and a piece the page cannot work on both end as an empty slot.
  piece_ = at && Accepts(data.EquipmentTypeNum[*at]) ? at : std::nullopt;
  view.Get("empty").SetActive(!piece_);
  view.Get("panel").SetActive(piece_.has_value());
  // Must come before DrawPanel, which on an enhancement page shows this node and hides the panel
  // again for a piece at its highest level.
  view.Get("top").SetActive(false);
  RedrawSlot();
  if (piece_) DrawPanel(data.EquipmentTypeNum[*piece_]);
}

void BagPage::RedrawSlot() const {
  const Node& slot = view.Get("slot").SetActive(piece_.has_value());
  if (piece_) ShowPieceCell(slot, data.EquipmentTypeNum[*piece_]);
}

EnhancePage::EnhancePage(Site site, Enhancement way, Action enhanced)
    : BagPage(site), way_(way), enhanced_(std::move(enhanced)) {
  view.Bind("once", [this] { Enhance(1); });
  view.Bind("five", [this] { Enhance(kMostEnhancementSteps); });
}

void EnhancePage::DrawPanel(const Equipment& piece) const {
  const int level = LevelOf(piece, way_);
  // The cap is that of the highest player level, so a piece held back only by the present level
  // still shows its next step and cost.
  const bool atTop = level >= EnhancementCap(way_, kTopPlayerLevel);
  view.Get("top").SetActive(atTop);
  const Node& panel = view.Get("panel").SetActive(!atTop);
  if (atTop) return;

  Node& rows = panel.Get("rows");
  rows.Clear();
  if (way_ == Enhancement::Star) {
    const Node& row = rows.AddItem("stars");
    row.Get<StarRow>("now").RoleStarShow(level);
    row.Get<StarRow>("next").RoleStarShow(level + 1);
  }
  const auto addRow = [&rows](std::string_view caption, std::string_view now, std::string_view next) {
    const Node& row = rows.AddItem("values");
    row.Write("caption", caption);
    row.Write("now", now);
    row.Write("next", next);
  };
  if (way_ != Enhancement::Star) {
    addRow(way_ == Enhancement::Strengthen ? "强化等级" : "精炼等级", fmt::format("+{}", level),
           fmt::format("+{}", level + 1));
  }
  const AttributeList now = BonusAtLevel(piece.id, way_, level);
  const AttributeList next = BonusAtLevel(piece.id, way_, level + 1);
  // Values are paired by index, which needs BonusAtLevel to list the same attributes in the same
  // order at both levels.
  for (size_t i = 0; i < now.size(); ++i)
    addRow(LocalData::AllAttri[now[i].type], GearBonusValue(now[i]), GearBonusValue(next[i]));
  DrawCosts(StepPrice(piece.id, way_, level));
}

void EnhancePage::DrawCosts(const PropList& price) const {
  view.Get("costs").Fill<CostLabel>(GoldFirst(price), [this](CostLabel& cost, const Prop& prop) {
    const std::int64_t held = data.Count(prop.id);
    const std::string heldText = prop.id == props::kGold ? WangWord(held) : std::to_string(held);
    cost.Show(prop.id, fmt::format("{} / {}", heldText, prop.count));
    ColorChange(cost.Get<Label>("amount"), held, prop.count);
  });
}

void EnhancePage::Enhance(int steps) {
  if (!piece_ || Refused(EnhancePiece(GenClass, *piece_, way_, steps))) return;
  // The piece has a new level, so its values and costs are worked out anew; redrawing the icon is
  // left to enhanced_.
  DrawPanel(data.EquipmentTypeNum[*piece_]);
  view.Get("slot/piece").Play("common#bounce");
  enhanced_();
}

ResetPage::ResetPage(Site site, Action wasReset, const Action& openList) : BagPage(site) {
  view.Bind("reset", [this, wasReset = std::move(wasReset)] {
    if (piece_ && !Refused(ReceiveEQReset(GenClass, {*piece_}))) wasReset();
  });
  view.Bind("panel/reset-many", openList);
  view.Bind("empty/reset-many", openList);
}

void ResetPage::DrawPanel(const Equipment& piece) const {
  view.Get("refund").Fill<PropIcon>(GoldFirst(PieceRefund(piece)), [](PropIcon& icon, const Prop& prop) {
    icon.Show(prop.id, std::to_string(prop.count));
  });
}

}  // namespace veyloran::heroes
