/*
 * Works out a level-up on copies inside Feeding, then spends the food and writes the result to the
 * record. UpGradeLimit refuses before anything is changed. The attributes grow through AddGrowth,
 * which passes the same gain on to the combat value, and the daily task counts the levels gained.
 */
#include "heroes/levels/level_rules.h"

#include "hub/rules/hero_growth.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

/// A level-up worked out apart from the record.
class Feeding {
 public:
  Feeding(const MainDataSave& data, const CharacterData& record)
      : level(record.Grade), experience(record.NowExperience), data_(data) {
    CarryOver();
  }

  /// Eats until the next level is reached; false when the food runs out first.
  bool EatForALevel() {
    for (int size = 0; size < std::ssize(eaten_); ++size) {
      const std::int64_t worth = LocalData::ExPropNum[size];
      // Rounds up: 250 still wanted from items worth 100 gives (250 + 99) / 100 = 3. Below the
      // player's level, CarryOver has left less experience than the level needs, so at least one
      // item is wanted.
      const std::int64_t wanted = (PNeedEX(level) - experience + worth - 1) / worth;
      // Nothing is spent yet, so the store still counts what earlier rounds have eaten.
      const std::int64_t taken = std::min(wanted, data_.Count(props::HeroFood(size)) - eaten_[size]);
      eaten_[size] += taken;
      experience += taken * worth;
      if (taken < wanted) continue;
      CarryOver();
      return true;
    }
    return false;
  }

  PropList Eaten() const {
    PropList food;
    for (int size = 0; size < std::ssize(eaten_); ++size) food.Add(props::HeroFood(size), eaten_[size]);
    return food.WithoutZeros();
  }

  int level;
  std::int64_t experience;

 private:
  // Pays for levels out of the experience: level 3 needing 100, with 130 in hand, becomes level 4
  // with 30. The old level's need is subtracted, because level++ yields the value before the step.
  void CarryOver() {
    while (level < data_.MainGrade && experience >= PNeedEX(level)) experience -= PNeedEX(level++);
  }

  const MainDataSave& data_;
  std::array<std::int64_t, LocalData::ExPropNum.size()> eaten_{};
};

Outcome<> UpGradeLimit(const MainDataSave& data, const CharacterData& record) {
  if (HeldHeroExperience(data) < PNeedEX(record.Grade)) return Refusal{"经验道具不足"};
  if (record.Grade >= data.MainGrade) return Refusal{"英雄等级已到达玩家等级"};
  return {};
}

}  // namespace

Outcome<int> CardRoleUpGrade(Player& player, HeroId hero, int wanted) {
  CharacterData& record = player.AllCT(hero);
  if (const auto allowed = UpGradeLimit(player.data, record); !allowed) return allowed.failure();

  const int goal = std::min(record.Grade + wanted, player.data.MainGrade);
  Feeding feeding(player.data, record);
  while (feeding.level < goal && feeding.EatForALevel()) {
  }
  player.Spend(feeding.Eaten());

  // Must be worked out before Grade is overwritten.
  const int gained = feeding.level - record.Grade;
  record.Grade = feeding.level;
  record.NowExperience = static_cast<int>(feeding.experience);
  for (const Attribute type : kGrowingAttributes) {
    // Growth of 2.5 over 4 levels gives a base of 10, and a bonus of 20 percent makes 2 more of
    // that.
    const float base = LevelGrowth(hero, record.RoleStar)[type] * static_cast<float>(gained);
    AddGrowth(player, hero, {type, base, PercentagePart(record, type, base)});
  }
  player.DailyTaskS(DailyTask::LevelUpHero, gained);
  player.RoleXml(hero);
  return gained;
}

void AddGrowth(Player& player, HeroId hero, const GrowthStep& step) {
  CharacterData& record = player.AllCT(hero);
  const double bonus = double{step.percentagePart} + step.bonus;
  record.AllBasicsAttribute[step.type] += step.base;
  record.AllBonusAttribute[step.type] += bonus;
  record.AllPerAttr.at(static_cast<size_t>(step.type)) = step.percentagePart;
  player.CMValue(hero, step.type, step.base + bonus);
}

float PercentagePart(const CharacterData& record, Attribute type, float base) {
  return static_cast<float>(record.AllPerPlus.at(static_cast<size_t>(type))) * base / 100;
}

}  // namespace veyloran::heroes
