/*
 * Builds the records of unowned heroes from the roster, which supplies name and class.
 */
#include "record/character_data.h"

#include "record/tables/hero_tables.h"

namespace veyloran {

CharacterData CharacterData::Template(HeroId hero) {
  const auto& [name, heroClass] = HeroTables::Roster[hero];
  // Name only views the roster's text.
  return {.Occu = heroClass, .Name = name};
}

PerHero<CharacterData> HeroTemplates() {
  PerHero<CharacterData> templates;
  for (const HeroId hero : kAllHeroes) templates[hero] = CharacterData::Template(hero);
  return templates;
}

}  // namespace veyloran
