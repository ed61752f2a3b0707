#pragma once

#include <array>

namespace veyloran::minigame {

/// The numbers of one weapon, one skill or the shield.
using Row = std::array<float, 5>;

enum Weapon { kFan, kBlades, kDisc, kStrike, kCrystals, kMirror, kWeaponCount };
enum Skill { kBell, kGust, kDash, kSkillCount };

/// For the blades `kInterval` is their spin, in degrees a second.
enum WeaponColumn { kDamage, kRange, kCount, kInterval, kArc };
/// `kPower` is a damage, or the gust's fling; `kSize` is the dash's distance. The shield has the first two.
enum SkillColumn { kPower, kSize, kCooldown = 3 };
enum PickUpColumn { kGemSpeed, kPickUpRadius, kGemBonus };

/// All that lasts of the mini-game, with the values of a new game.
struct SavedGame {
  int Level = 1;  ///< the stage
  float NowBlood = 3;
  float MaxBlood = 3;
  int Awaken = 0;
  int BossLevel = 0;      ///< bosses beaten
  float PlayerSpeed = 4;  ///< screen units a step
  int UseArm = kFan;      ///< the weapon in use

  float NowEX = 0;  ///< experience towards the next player level
  float MaxEX = 5;
  int Grade = 0;                            ///< the player level
  std::array<float, 3> EXSpeed{2, 120, 0};  ///< by `PickUpColumn`
  int GradeNum = 0;                         ///< cards earned and not taken yet

  std::array<Row, kWeaponCount> Arm{{{1, 200, 2, 1, 30}}};
  /// The skills.
  std::array<Row, kSkillCount> Sill{{{0.2F, 0.3F, 0, 15, 0}, {100, 1, 0, 45, 0}, {0, 200, 0, 30, 0}}};
  Row Hood{};  ///< the shield; its size is in per cent

  bool Owns(int weapon) const { return Arm[weapon][kDamage] > 0; }
  bool HasShield() const { return Hood[kPower] > 0; }
  bool operator==(const SavedGame&) const = default;
};

}  // namespace veyloran::minigame
