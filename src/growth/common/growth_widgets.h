#pragma once

// What the growth windows draw alike.

#include "hub/panel.h"
#include "hub/rules/number_words.h"

namespace veyloran::growth {

inline constexpr std::string_view kAtTheTop = "已满级";

std::string InDigits(std::int64_t count);

/// How a cost line writes what is held and what is needed.
struct CostWords {
  std::string (*held)(std::int64_t) = InDigits;
  std::string (*needed)(std::int64_t) = InDigits;
  std::string_view between = " / ";
};

/// Writes "held / needed" into a `<cost>`, red when short.
void ShowCostLine(Node& line, const MainDataSave& data, const Prop& price, const CostWords& words = {});
/// Writes that nothing is left to pay for.
void ShowTopLine(Node& line, PropId material);

/// As in "+0.15%".
std::string GainText(AttributeAmount gain);
/// As in "暴击率+0.15%".
std::string NamedGainText(AttributeAmount gain);

/// Adds copies of the template "vacant-cell" until a grid has whole rows, and at least `leastRows`.
void PadWithVacantCells(Node& grid, int columns, int leastRows);

/// The light and sound of a success.
void Celebrate(GeneralClass& hub, Node& holder);

}  // namespace veyloran::growth
