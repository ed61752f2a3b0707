/*
 * Formats amounts, costs and gains for the growth windows and adds their shared filler cells and
 * success effect, keeping no state of its own.
 */
#include "growth/common/growth_widgets.h"

#include "platform/base/text.h"

namespace veyloran::growth {

std::string InDigits(std::int64_t count) { return std::to_string(count); }

void ShowCostLine(Node& line, const MainDataSave& data, const Prop& price, const CostWords& words) {
  const std::int64_t held = data.Count(price.id);
  line.As<CostLabel>().Show(
      price.id, fmt::format("{}{}{}", words.held(held), words.between, words.needed(price.count)));
  ColorChange(line.Get<Label>("amount"), held, price.count);
}

void ShowTopLine(Node& line, PropId material) {
  line.As<CostLabel>().Show(material, kAtTheTop).Get<Label>("amount").SetColor(kEnoughColor);
}

std::string GainText(AttributeAmount gain) {
  return "+" + AttriPercentage(gain.type, ShownText(gain.amount));
}

std::string NamedGainText(AttributeAmount gain) {
  return std::string(LocalData::AllAttri[gain.type]) + GainText(gain);
}

// With 4 columns and 4 rows, an empty grid gets 16 cells, 14 entries get 2 more, and 17 entries
// are filled up to 20. `columns` must not be 0, as it is a divisor.
void PadWithVacantCells(Node& grid, int columns, int leastRows) {
  while (grid.childCount() < columns * leastRows || grid.childCount() % columns != 0)
    grid.AddItem("vacant-cell");
}

// The flare is left in `holder`; the pages empty theirs when they are reset or closed.
void Celebrate(GeneralClass& hub, Node& holder) {
  holder.Instantiate("growth/flare");
  hub.PlaySound("level-up");
}

}  // namespace veyloran::growth
