#pragma once

#include "minigame/rules/field.h"
#include "minigame/rules/saved_game.h"

namespace veyloran::minigame {

/// The three skills and their cooldowns.
class SkillBar {
 public:
  SkillBar(const SavedGame& game, Field& field) : game_(game), field_(field) {}

  /// Does nothing while the skill cools down.
  void Use(int skill);
  /// 0 when it is ready.
  int SecondsLeft(int skill) const { return cooldowns_[skill].Times; }
  /// Counts the cooldowns down, on the running clock.
  void Step();
  void EndCooldowns();

 private:
  /// A cooldown. Its first second is counted at once.
  struct LeadTime2 {
    int Times = 0;  ///< seconds left
    Tick DT = 0;    ///< when the next is counted
  };

  /// The bell: an area that damages, where the player stands.
  void PlayerSkill0(const Row& row);
  /// The gust: flings enemies away.
  void PlayerSkill1(const Row& row);
  /// The dash: onward along the last move, or to the right.
  void PlayerSkill2(const Row& row);

  const SavedGame& game_;
  Field& field_;
  std::array<LeadTime2, kSkillCount> cooldowns_{};
};

}  // namespace veyloran::minigame
