#pragma once

#include <list>
#include <optional>
#include <vector>

#include "minigame/rules/boss.h"
#include "minigame/rules/shot.h"

namespace veyloran::minigame {

/// Something that happened in a step, for the screen to show and sound.
struct Happening {
  enum class Kind {
    Fired,
    SkillUsed,
    Dashed,
    FoeHit,
    FoeKilled,
    PlayerHit,
    GemCollected,
    LevelUp,
    BossShotArmed
  };

  Kind kind;
  Vec2 position{};
  float amount = 0;  ///< of damage
  int number = 0;    ///< the weapon, skill or boss
};

/// Everything on the field, and the player's place on it.
struct Field {
  explicit Field(std::uint64_t seed);

  /// The player stands still on the screen while the world moves.
  Vec2 player() const { return world / -kFieldUnit; }
  /// Puts the world there, or as near as its bounds allow.
  void MoveWorld(Vec2 to);
  /// Takes a hit on a foe; see `HitEffectT`.
  static void EnemyData(Foe& foe, float hurt) { foe.hits.push_back({hurt}); }
  /// The two stage zones and the boss gate; during a boss fight, only the exit where the gate was.
  void LayZones(bool bossFight);
  /// Removes enemies, gems and loose shots and puts the player back at the origin. The boss stays.
  void Clear();

  /// What ends by the running clock: gems left lying and boss shots.
  void Expire();
  /// One step of enemies, boss, gems and shots.
  void Move();

  /// The running clock. It goes on during a pause, and so does all that waits for an instant of it.
  Tick now = 0;
  Vec2 world{};    ///< in screen units
  Vec2 OldPosi{};  ///< the world before the joystick's latest move
  Random random;   ///< for the player's weapons and skills

  Contacts foeContacts;
  Contacts bossShotContacts;
  Contacts zoneContacts;
  Contacts gemContacts;

  std::list<SaveInfor> zones;
  std::list<EnemyMove> enemies;
  std::optional<Boss> boss;
  std::list<BossShot> bossShots;
  std::list<EXMove> gems;
  std::vector<Shot> shots;

  std::vector<Happening> happenings;  ///< the screen empties it
};

}  // namespace veyloran::minigame
