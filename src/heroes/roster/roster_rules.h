#pragma once

#include <array>

#include "record/main_data_save.h"

namespace veyloran::heroes {

/// The order of the roster's cards: owned heroes by level, highest first, then the others. Every sort turns
/// round each run of equal levels.
class RosterOrder {
 public:
  explicit RosterOrder(const MainDataSave& data);

  const std::array<HeroId, kHeroCount>& heroes() const { return SaveRoleCard; }
  /// The hero so many places on, or back, going round at the ends.
  HeroId Beside(HeroId hero, int places) const;

  /// Sorts if a hero has been gained since the roster was built.
  void IsHave(const MainDataSave& data);
  /// Sorts if a level has changed since the last call.
  void IsGrade(const MainDataSave& data);

 private:
  void RoleCardSort(const MainDataSave& data);

  std::array<HeroId, kHeroCount> SaveRoleCard = kAllHeroes;
  PerHero<bool> SaveRH;  ///< Who was owned when the roster was built.
  PerHero<int> levels_;
};

}  // namespace veyloran::heroes
