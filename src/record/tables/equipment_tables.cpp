/*
 * Works out a piece's numbers from its quality, kind and variant, and turns the same numbers into
 * display texts.
 */
#include "record/tables/equipment_tables.h"

#include "platform/base/text.h"
#include "record/tables/hero_tables.h"

namespace veyloran {

EquipmentNumbers EquipmentTables::EQStrA2(EquipmentId piece) {
  const auto [quality, kind, variant] = piece;
  // A copy, so the table keeps the quality-0 amount: 2 becomes 6 at quality 4, while 5 becomes 20
  // at quality 3.
  AttributeAmount special = EQSpecial[kind][variant];
  // The small specials grow by one with each quality, the others by their own size.
  special.amount += (special.amount == 2 ? 1 : special.amount) * static_cast<float>(quality);
  return {.base = EQBasicsAtt[kind][quality],
          .growth = EQAddition[kind][quality],
          .starBonus = (kind == 3 ? EQStarAdd1 : EQStarAdd0)[quality],
          .special = special};
}

EquipmentTexts EquipmentTables::EQStrA(EquipmentId piece) {
  const auto words = Split(EQSuit[piece.kind][piece.variant], "_");
  std::string suit(words[0]);
  // Each _ in the text is a gap for one number, so SuitNumbers must give at least words.size() - 1
  // of them.
  for (std::size_t i = 1; i < words.size(); ++i) {
    suit += ShownText(SuitNumbers(piece)[i - 1]);
    suit += words[i];
  }
  const auto [base, growth, starBonus, special] = EQStrA2(piece);
  return {ShownText(base), ShownText(growth), ShownText(starBonus),
          fmt::format("{} +{}%", HeroTables::AllAttri[special.type], ShownText(special.amount)),
          std::move(suit)};
}

}  // namespace veyloran
