/*
 * Reads and writes a formation as five positions and a spirit, and looks up who stands where.
 */
#include "record/formation.h"

#include <algorithm>

#include "record/field_reader.h"

namespace veyloran {

std::optional<Formation> Formation::Parse(std::string_view text) {
  FieldReader fields(text, "*");
  Formation formation;
  for (auto& position : formation.heroes) {
    const auto hero = fields.ValueOrNone<HeroId>();
    // The check must come before the hero is stored, or `PositionOf` would find the hero just
    // placed and refuse every formation that has one.
    if (hero) fields.Require(hero->IsHero() && !formation.PositionOf(*hero));
    position = hero;
  }
  if (!fields.Skip(kNoneText)) formation.spirit = fields.Int(0, kSpiritCount - 1);
  return fields.Finish(formation);
}

std::string Formation::ToString() const {
  // An absent spirit becomes -1, the text that `Parse` skips.
  return fmt::format("{}*{}", Join(heroes, "*", [](const auto& hero) { return ToStringOrNone(hero); }),
                     spirit.value_or(-1));
}

int Formation::HeroCount() const {
  return static_cast<int>(std::ranges::count_if(heroes, [](const auto& hero) { return hero.has_value(); }));
}

std::optional<int> Formation::PositionOf(HeroId hero) const {
  const auto found = std::ranges::find(heroes, std::optional(hero));
  if (found == heroes.end()) return std::nullopt;
  return static_cast<int>(found - heroes.begin());
}

}  // namespace veyloran
