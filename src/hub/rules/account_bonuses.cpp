/*
 * Works out what each step of account progress gives a hero, and adds it all up from the record.
 * The single bonuses and `AccountBonus` share the same functions, so a step's share and the total
 * for a later hero agree.
 */
#include "hub/rules/account_bonuses.h"

#include <algorithm>

#include "record/local_data.h"

namespace veyloran {
namespace {

/// Bonds and frames give 5 of a rate or 10 of a percentage bonus.
AttributeAmount CollectionBonus(int attribute) {
  const auto type = static_cast<Attribute>(attribute);
  return {type, IsPercentBonus(type) ? 10.0F : 5.0F};
}

}  // namespace

AttributeAmount BondBonus(int bond) {
  // From the crit rate on, leaving out life steal and speed.
  return CollectionBonus(bond < 9 ? bond + 3 : bond + 5);
}

// Repeats every 15 frames: frame 1 gives attribute 4, frame 14 gives 17, frame 15 gives 3 and
// frame 16 gives 4 again.
AttributeAmount FrameBonus(int frame) { return CollectionBonus(frame % 15 + 3); }

AttributeList BadgeLevelBonus(int badge, int level) {
  AttributeList bonus;
  for (const BadgeBonus& entry : LocalData::BadgeAttri(badge))
    bonus.push_back({entry.type, level > 0 ? entry.At(level) : 0});
  return bonus;
}

AttributeAmount GuildStarBonus(int line, int levels) {
  const AttributeAmount perLevel = LocalData::UnStarA.at(line);
  return {perLevel.type, perLevel.amount * static_cast<float>(levels)};
}

AttributeList ChapterBonus(int chapter) {
  const auto& all = LocalData::MKAttri;
  return {all.begin(), all.begin() + std::clamp<int>(chapter, 0, std::ssize(all))};
}

AttributeList SwordHeartBonus(int levels) {
  AttributeList bonus;
  for (const auto& [type, perLevel] : LocalData::BreedAttri)
    bonus.push_back({type, perLevel * static_cast<float>(levels)});
  return bonus;
}

AttributeList AccountBonus(const MainDataSave& data) {
  AttributeList sum;
  // One entry per attribute, at the index equal to its value, which `add` relies on.
  for (int type = 0; type < kAttributeCount; ++type) sum.push_back({static_cast<Attribute>(type), 0});
  const auto add = [&](const AttributeList& bonus) {
    for (const auto& [type, amount] : bonus) sum[static_cast<int>(type)].amount += amount;
  };

  // `RoleFetters` is the highest active bond, so 0 already counts one bond and -1 none.
  for (int bond = 0; bond <= data.RoleFetters && bond < kBondCount; ++bond) add({BondBonus(bond)});
  for (int frame = 1; frame < kFrameCount; ++frame)
    if (data.HaveFrame[frame]) add({FrameBonus(frame)});
  for (int badge = 0; badge < std::ssize(data.BadgeGrade); ++badge)
    add(BadgeLevelBonus(badge, data.BadgeGrade[badge]));
  for (int line = 0; line < std::ssize(data.StarGrade); ++line)
    add({GuildStarBonus(line, data.StarGrade[line])});
  // Chapter bonuses are cumulative: a `MainTaskLevel` of 4 adds chapters 1 to 3, counting the
  // first entry three times, the second twice and the third once.
  for (int chapter = 1; chapter < data.MainTaskLevel; ++chapter) add(ChapterBonus(chapter));
  add(SwordHeartBonus(data.BreeWGrade));
  return sum;
}

}  // namespace veyloran
