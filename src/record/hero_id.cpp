/*
 * Reads and writes hero ids, alone or with a skin, and refuses anyone outside the roster.
 */
#include "record/hero_id.h"

#include "record/field_reader.h"

namespace veyloran {
namespace {

// Takes two fields and leaves the rest to the caller: "0_5_2" is a valid look, but as a `HeroId`
// it fails on the leftover "2".
HeroId ReadHeroId(FieldReader& fields) {
  const HeroId hero{fields.Int(), fields.Int()};
  fields.Require(hero.IsHero() || hero.IsBoss());
  return hero;
}

}  // namespace

std::optional<HeroId> HeroId::Parse(std::string_view text) {
  FieldReader fields(text, "_");
  return fields.Finish(ReadHeroId(fields));
}

std::string HeroId::ToString() const { return fmt::format("{}_{}", group, index); }

std::optional<HeroLook> HeroLook::Parse(std::string_view text) {
  FieldReader fields(text, "_");
  return fields.Finish(HeroLook{ReadHeroId(fields), fields.Int(0, kSkinCount - 1)});
}

std::string HeroLook::ToString() const { return fmt::format("{}_{}", hero.ToString(), skin); }

}  // namespace veyloran
