/*
 * Works out what a hero gains and pays by growing. Tables of curves, chosen by hero group and
 * class, give the attributes of a level or a star step, and talents and awakenings add theirs. The
 * sums at the end are rebuilt from the record alone, by going through the steps from the first
 * star and talent up to the present ones. A changed price or gain therefore also changes the sums
 * of heroes that took the step long ago.
 */
#include "hub/rules/hero_growth.h"

#include <map>

#include "hub/rules/levels.h"
#include "hub/rules/prices.h"

namespace veyloran {
namespace {

/// Growth per level: `first` at one star, `rise` more at the second, and each further rise is `quickening`
/// greater than the last.
struct GrowthCurve {
  double first;
  double rise;
  double quickening;

  // The curve 9, 9.4, 5.5 gives 9 at one star, 18.4 at two and 33.3 at three: the rises are 9.4
  // and then 14.9.
  double At(int star) const { return first + (star - 1) * (rise + (star - 2) * quickening / 2); }
};
using GrowthTable = std::array<GrowthCurve, kGrowingAttributes.size()>;

constexpr ByClass<GrowthTable> StarAttrAll{{{
    {{{9, 9.4, 5.5}, {6.5, 6.7, 3.8}, {24, 32, 19}}},
    {{{7, 7.7, 4.7}, {7, 7.7, 4.7}, {29, 36, 22}}},
    {{{8.5, 9.1, 5.3}, {5.8, 6.3, 3.5}, {22.5, 28.8, 17.5}}},
    {{{8, 8.6, 5.1}, {6, 6.5, 3.6}, {23, 31, 19}}},
    {{{7.5, 8.4, 5}, {5.9, 6.4, 3.6}, {23, 30, 18}}},
}}};
constexpr ByClass<GrowthTable> StarAttriAll{{{
    {{{10, 10.9, 6}, {7.5, 8.2, 4.3}, {28, 38, 21}}},
    {{{8, 9.2, 5.2}, {8, 9.2, 5.2}, {33, 42, 24}}},
    {{{9.5, 10.6, 5.8}, {6.8, 7.8, 4}, {26.5, 34.8, 19.5}}},
    {{{9, 10.1, 5.6}, {7, 8, 4.1}, {28, 37, 21}}},
    {{{8.5, 9.9, 5.5}, {6.9, 7.9, 4.1}, {27, 36, 20}}},
}}};

GrowthValues GrowthOver(int levels, HeroId hero, int star) {
  // Group 0 reads `StarAttrAll`, every other group `StarAttriAll`.
  const GrowthTable& table =
      (hero.group == 0 ? StarAttrAll : StarAttriAll)[LocalData::Roster[hero].heroClass];
  // Filled by row number here but read by attribute in `GrowthGained`, so the rows must keep the
  // order of `kGrowingAttributes`.
  GrowthValues values;
  for (size_t row = 0; row < table.size(); ++row)
    values[row] = static_cast<float>(table[row].At(star) * levels);
  return values;
}

/// Calls `visit(talent, slot)` for every slot that the hero has ever trained, in order.
template <typename Visit>
void ForEachTrainedSlot(const CharacterData& record, Visit visit) {
  // Talents below `record.Talent` count in full; only the current one goes by `CompleteTalent`.
  // With `Talent` at 2 and two flags set, that makes 4 + 4 + 2 visits. At `kTopTalent` there is no
  // further step, so the flags are not read.
  for (int talent = 0; talent <= record.Talent && talent < kTopTalent; ++talent) {
    for (int slot = 0; slot < kTalentSlots; ++slot)
      if (talent < record.Talent || record.CompleteTalent[slot]) visit(talent, slot);
  }
}

}  // namespace

GrowthValues LevelGrowth(HeroId hero, int star) { return GrowthOver(1, hero, star); }
// A star step is worth 10 + 2 * star levels at the old star: 12 levels from star 1, so 9 attack a
// level gives 108.
GrowthValues StarBonus(HeroId hero, int star) { return GrowthOver(10 + 2 * star, hero, star); }

AttributeAmount TalentSlotGain(HeroClass heroClass, int talent, int slot) {
  const TalentSlotGains& gains = LocalData::TanlentAttri0[heroClass];
  // The last slot has no partner among the three growing attributes, so it must return before the
  // lookup. Its gain is the same at every talent, while the others grow with `talent + 1`.
  if (slot == kTalentSlots - 1) return gains.lastSlot;
  return {kGrowingAttributes.at(slot), gains.perLevel.at(slot) * static_cast<float>(talent + 1)};
}

AttributeList TalentAdvanceGain(HeroClass heroClass, int talent) {
  const TalentBonus& bonus = LocalData::TanlentBattle[heroClass].at(talent);
  if (bonus.inBattle) return {};
  return {{bonus.type, bonus.value}};
}

std::int64_t ExperienceFed(const CharacterData& record) {
  std::int64_t experience = record.NowExperience;
  // At `Grade` 2 with 500 towards the next level, this gives 500 + 1000 + 2000 = 3500.
  for (int level = 0; level < record.Grade; ++level) experience += PNeedEX(level);
  return experience;
}

PropList GrowthPaid(HeroId hero, const CharacterData& record) {
  PropList paid{{props::kGold, kTalentAdvancePrice.count * record.Talent}};
  for (int star = 1; star < record.RoleStar; ++star) paid += StarPrice(hero, star);
  // `TalentGemPrice` takes a whole record, so a template of the hero is set to each trained talent
  // in turn, and `record` stays as it is.
  CharacterData earlier = CharacterData::Template(hero);
  ForEachTrainedSlot(record, [&](int talent, int slot) {
    earlier.Talent = talent;
    paid += {TalentGemPrice(earlier, slot), kTalentSlotPrice};
  });
  for (int choice = 0; choice < kAwakeningChoices; ++choice)
    paid += PropList{AwakeningPrice(choice)} * std::ranges::count(record.RoleAwakenType, choice);
  return paid.Merged().WithoutZeros();
}

AttributeList GrowthGained(HeroId hero, const CharacterData& record) {
  // Keyed by attribute, so that gains of one type from several sources end as a single entry.
  std::map<Attribute, double> sums;
  const auto add = [&](AttributeAmount gain) { sums[gain.type] += gain.amount; };
  for (int star = 1; star < record.RoleStar; ++star) {
    for (const Attribute type : kGrowingAttributes) add({type, StarBonus(hero, star)[type]});
  }
  ForEachTrainedSlot(record, [&](int talent, int slot) { add(TalentSlotGain(record.Occu, talent, slot)); });
  for (int talent = 0; talent < record.Talent; ++talent)
    std::ranges::for_each(TalentAdvanceGain(record.Occu, talent), add);
  for (const int choice : record.RoleAwakenType) add(AwakeningGain(choice));

  AttributeList gained;
  for (const auto& [type, amount] : sums) gained.push_back({type, static_cast<float>(amount)});
  return gained;
}

}  // namespace veyloran
