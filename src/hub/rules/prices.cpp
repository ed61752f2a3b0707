/*
 * Works out growth prices from the content tables and the current level, without touching the bag.
 * Where a price grows evenly, the base cost is multiplied by the level plus one, so the step from
 * level 0 already costs one full unit.
 */
#include "hub/rules/prices.h"

#include "record/local_data.h"

namespace veyloran {

std::int64_t HeldHeroExperience(const MainDataSave& data) {
  std::int64_t experience = 0;
  for (int size = 0; size < std::ssize(LocalData::ExPropNum); ++size)
    experience += data.Count(props::HeroFood(size)) * LocalData::ExPropNum[size];
  return experience;
}

PropList StarPrice(HeroId hero, int star) {
  // The tables start at star 1, which reads entry 0; star 0 would make `at` throw.
  return {{PropId::Fragment(hero), LocalData::RoleFragmentConsume.at(star - 1)},
          {props::kGold, LocalData::RoleFragmentBullion.at(star - 1)}};
}

Prop TalentGemPrice(const CharacterData& hero, int slot) {
  // The class and slot choose the kind of gem, the talent its tier and number: talent 8 takes tier
  // 2, and as many in each slot.
  return {props::TalentGem(LocalData::TanlentType1[hero.Occu].at(slot), TanlentCH(hero.Talent)),
          LocalData::RoleTalentPropConsume.at(hero.Talent)};
}

std::int64_t SwordHeartNeed(int level) { return LocalData::BreedEX * (std::int64_t{level} + 1); }

PropList StrengthenPrice(int level) {
  return {{props::kStrengthenStone, LocalData::ConsumeStrengthenStone * (level + 1)},
          {props::kGold, LocalData::ConsumeStrengthenBullion * (level + 1)}};
}

Prop RefinePrice(int level) { return {props::kRefineStone, LocalData::ConsumeRefineStone * (level + 1)}; }

Prop EquipmentStarPrice(int quality, int star) {
  return {props::StarStone(quality), LocalData::ConsumeStar * (star + 1)};
}

Prop ArtifactGradePrice(int grade) { return {props::kArtifactStone, LocalData::GradeComsure * (grade + 1)}; }

PropList GemPrice(int level) {
  return {{props::kGemShard, LocalData::GCom1 * (level + 1)}, {props::kGold, LocalData::GCom2 * (level + 1)}};
}

PropList GuildStarPrice() { return {{props::kUnionCoin, 5000}, {props::kGold, 100000}}; }

PropList TokenExchangePrice(int row) {
  const auto& needs = LocalData::EightDayNum6.at(row);
  // The last row takes the third kind of token in place of the second.
  const bool isLast = row + 1 == std::ssize(LocalData::EightDayNum6);
  // Three tokens are listed, so a row may hold at most three needs.
  const std::array tokens{0, isLast ? 2 : 1, 2};
  PropList price;
  for (size_t need = 0; need < needs.size(); ++need) price.Add(props::EventToken(tokens[need]), needs[need]);
  // A need of 0 is dropped, because prices promise positive counts.
  return price.WithoutZeros();
}

}  // namespace veyloran
