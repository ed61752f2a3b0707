#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "minigame/rules/saved_game.h"
#include "platform/base/random.h"

namespace veyloran::minigame {

/// The weapons' names.
inline constexpr std::array<std::string_view, kWeaponCount> NeedC1{"乾坤扇", "轩辕剑", "盘古斧",
                                                                   "东皇钟", "水晶杖", "昆仑镜"};
/// The names of a weapon's columns.
inline constexpr std::array<std::string_view, 5> NeedC0{"伤害", "范围", "数量", "间隔", "弧度"};

/// Skill cards count the shield as a fourth skill.
inline constexpr int kShield = kSkillCount;
enum Buff { kMoreHealth, kFullHealth, kMoreSpeed, kFasterGems, kWiderPickUp, kRicherGems };

/// An upgrade on offer after a level-up.
struct Card {
  enum class Type { Weapon, Skill, Buff };

  Type type = Type::Weapon;
  int kind = 0;    ///< which weapon, skill or buff
  int column = 0;  ///< of a weapon's or a skill's row
  float step = 0;
  std::string NameR;  ///< its name
  std::string ContR;  ///< its description
  std::string Tips;   ///< the value it would raise, as it stands now
};

/// Draws and applies the level-up cards.
class RewardFun {
 public:
  static constexpr int kCards = 3;

  RewardFun(SavedGame& game, Random& random) : game_(game), RandN(random) {}

  /// Draws three new cards; the same one may come up twice.
  void SwitchRward();
  /// Draws one card, of any type that has something left to offer.
  Card SwitchRward2();
  const std::array<Card, kCards>& cards() const { return cards_; }
  /// Applies a card, first giving its weapon or the shield when that is not owned yet.
  void RewardSwitch0(const Card& card);

 private:
  Card SwitchRwardT0();
  /// The skill cards on offer.
  std::vector<Card> SwitchRwardT1_0() const;
  Card SwitchRwardT2();
  void ReceiveRwardT0(const Card& card);
  void ReceiveRwardT1(const Card& card);
  void ReceiveRwardT2(const Card& card);

  SavedGame& game_;
  Random& RandN;
  std::array<Card, kCards> cards_;
};

}  // namespace veyloran::minigame
