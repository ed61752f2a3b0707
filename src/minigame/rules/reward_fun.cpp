/*
 * Draws the level-up cards and writes the chosen one into the saved game. A card's type is drawn
 * first, then an upgrade that has not reached its limit; drawing changes nothing in the game, and
 * the card carries the step to add. Taking it adds that step, after filling in a starting row for
 * a weapon or shield not owned yet. The weapon tables share one layout, a row per `Weapon` and a
 * column per `WeaponColumn`, so a change to either enum has to reach all of them.
 */
#include "minigame/rules/reward_fun.h"

#include <algorithm>

#include "platform/base/text.h"

namespace veyloran::minigame {
namespace {

using WeaponTable = std::array<Row, kWeaponCount>;

// Marks a column without a limit. Damage has it for every weapon, which is why a weapon draw finds
// at least one column.
constexpr float kAlways = -1;
constexpr float kNot = -2;

/// What one card adds to a column, or takes from an interval.
constexpr WeaponTable ArmTAll{{
    {0.5F, 5, 1, 0.01F, 5},
    {0.5F, 5, 1, 5, 0},
    {0.5F, 10, 0, 0, 0},
    {0.5F, 5, 0, 0.01F, 0},
    {0.5F, 5, 1, 0, 0},
    {0.5F, 5, 0, 0.01F, 0},
}};
/// The value at which a column is no longer offered.
constexpr WeaponTable ArmLimitAll{{
    {kAlways, 1200, 72, 0.1F, 360},
    {kAlways, 300, kNot, 500, kNot},
    {kAlways, 1200, kNot, kNot, kNot},
    {kAlways, 1200, kNot, 0.1F, kNot},
    {kAlways, 550, 40, kNot, kNot},
    {kAlways, 800, kNot, 0.1F, kNot},
}};
/// The row a weapon starts with when a card gives it.
constexpr WeaponTable ArmAttri{{
    {},
    {0.5F, 100, 2, 100, 0},
    {1, 300, 1, 1, 0},
    {1, 200, 1, 0.5F, 0},
    {1, 200, 3, 1, 0},
    {1, 200, 1, 1, 0},
}};
// The first shield card adds its step to this row, so the size starts at 125 rather than 120.
constexpr Row kFirstShield{0.2F, 120, 0, 0, 0};

/// A skill offers the first of its upgrades that is below its cap.
struct SkillUpgrade {
  int kind;
  int column;
  // Tested when the card is drawn, not when the step is added, so a value just below it may end up
  // past it.
  float cap;
  float step;
  // Used only for the tip: a bell size of 0.3 is shown as 150.
  float shownScale;
  const char* name;
  const char* description;
  const char* tip;
};
constexpr SkillUpgrade kSkillUpgrades[] = {
    {kBell, kSize, 0.6F, 0.01F, 500, "紫金铃范围", "增加紫金铃的范围", "紫金铃的当前范围: "},
    {kGust, kPower, 1000, 10, 1, "芭蕉扇击飞", "增加芭蕉扇击飞的距离", "芭蕉扇当前击飞: "},
    {kGust, kSize, 2, 0.01F, 150, "芭蕉扇范围", "增加芭蕉扇的范围", "芭蕉扇的当前范围: "},
    {kDash, kSize, 1000, 10, 1, "闪现距离", "增加闪现的距离", "闪现当前距离: "},
    {kShield, kSize, 450, 5, 1, "六菱甲范围", "增加六菱甲的范围", "六菱甲的当前范围: "},
};

constexpr float kSpeedCap = 15;
constexpr float kPickUpCap = 400;
constexpr float kPickUpStep = 5;
constexpr float kBuffStep = 0.2F;
constexpr int kSpeedChance = 60;

// An interval gets better as it shrinks, but the blades keep their spin in that column, and it
// grows.
bool Lowered(int weapon, int column) { return column == kInterval && weapon != kBlades; }

// `kShield` equals `kSkillCount`, one past the end of `Sill`, so it has to be sent to `Hood`.
Row& SkillRow(SavedGame& game, int kind) { return kind == kShield ? game.Hood : game.Sill[kind]; }

template <typename Item>
Item OneOf(const std::vector<Item>& items, Random& random) {
  return items[random.Next(static_cast<int>(items.size()))];
}

}  // namespace

void RewardFun::SwitchRward() {
  for (Card& card : cards_) card = SwitchRward2();
}

Card RewardFun::SwitchRward2() {
  // The cast relies on `Type` having exactly three values, counted from 0.
  const auto type = static_cast<Card::Type>(RandN.Next(3));
  if (type != Card::Type::Skill) return type == Card::Type::Weapon ? SwitchRwardT0() : SwitchRwardT2();
  if (const auto skills = SwitchRwardT1_0(); !skills.empty()) return OneOf(skills, RandN);
  // No skill has anything left, so a coin decides between the two types that cannot run out.
  return RandN.Next(2) == 0 ? SwitchRwardT0() : SwitchRwardT2();
}

Card RewardFun::SwitchRwardT0() {
  const int weapon = RandN.Next(kWeaponCount);
  std::vector<int> offered;
  for (int column = kDamage; column <= kArc; ++column) {
    const float cap = ArmLimitAll[weapon][column];
    const float value = game_.Arm[weapon][column];
    // A weapon that is still all zeros can be offered its range, but not an interval that is to be
    // lowered, as 0 is not above 0.1.
    if (cap == kAlways || (cap != kNot && (Lowered(weapon, column) ? value > cap : value < cap)))
      offered.push_back(column);
  }
  const int column = OneOf(offered, RandN);
  return {Card::Type::Weapon,
          weapon,
          column,
          ArmTAll[weapon][column],
          fmt::format("{}{}", NeedC1[weapon], NeedC0[column]),
          fmt::format("增加{}的{}", NeedC1[weapon], NeedC0[column]),
          ""};
}

std::vector<Card> RewardFun::SwitchRwardT1_0() const {
  std::vector<Card> offered;
  for (const SkillUpgrade& upgrade : kSkillUpgrades) {
    const float value = SkillRow(game_, upgrade.kind)[upgrade.column];
    // Only the last one offered is compared, so upgrades of one skill must stay next to each other
    // in the table. The gust's size thus comes up only once its power has reached 1000.
    if (value >= upgrade.cap || (!offered.empty() && offered.back().kind == upgrade.kind)) continue;
    offered.push_back({Card::Type::Skill, upgrade.kind, upgrade.column, upgrade.step, upgrade.name,
                       upgrade.description, upgrade.tip + ShownText(value * upgrade.shownScale)});
  }
  return offered;
}

Card RewardFun::SwitchRwardT2() {
  const auto& [gemSpeed, pickUpRadius, gemBonus] = game_.EXSpeed;
  // These three have no cap and keep the list from being empty.
  std::vector<Buff> offered{kMoreHealth, kFullHealth, kRicherGems};
  if (game_.PlayerSpeed < kSpeedCap) offered.push_back(kMoreSpeed);
  if (gemSpeed < kSpeedCap) offered.push_back(kFasterGems);
  if (pickUpRadius < kPickUpCap) offered.push_back(kWiderPickUp);

  const Buff buff = OneOf(offered, RandN);
  const auto card = [buff](float value, const char* name, const char* description, std::string tip = "") {
    return Card{Card::Type::Buff, buff, 0, value, name, description, std::move(tip)};
  };
  switch (buff) {
    case kMoreHealth:
      return card(static_cast<float>(RandN.Next(1, 4)), "增肌", "增加1-3点生命值");
    case kFullHealth:
      // Adds the full health on top of what is left, and `ReceiveRwardT2` cuts the sum: 1 of 3
      // becomes 4, then 3.
      return card(game_.MaxBlood, "回春", "生命值回满");
    case kMoreSpeed:
      // The chance is settled at the draw; a card that failed has step 0 but the same text.
      return card(RandN.Next(100) < kSpeedChance ? kBuffStep : 0, "加速", "60%概率增加速度",
                  "当前速度: " + ShownText(game_.PlayerSpeed));
    case kFasterGems:
      return card(kBuffStep, "经验加速", "经验拾取速度增加", "当前加速: " + ShownText(gemSpeed));
    case kWiderPickUp:
      return card(kPickUpStep, "经验范围", "经验范围拾取扩大", "当前范围: " + ShownText(pickUpRadius));
    default:
      return card(kBuffStep, "增加经验", "经验增加:0.2", "当前增加经验: " + ShownText(gemBonus));
  }
}

void RewardFun::RewardSwitch0(const Card& card) {
  if (card.type == Card::Type::Weapon)
    ReceiveRwardT0(card);
  else if (card.type == Card::Type::Skill)
    ReceiveRwardT1(card);
  else
    ReceiveRwardT2(card);
}

void RewardFun::ReceiveRwardT0(const Card& card) {
  // The whole row is set first, or it would wipe out the step: a damage card for a new mirror
  // gives 1, then 1.5.
  if (!game_.Owns(card.kind)) game_.Arm[card.kind] = ArmAttri[card.kind];
  game_.Arm[card.kind][card.column] += Lowered(card.kind, card.column) ? -card.step : card.step;
}

void RewardFun::ReceiveRwardT1(const Card& card) {
  if (card.kind == kShield && !game_.HasShield()) game_.Hood = kFirstShield;
  SkillRow(game_, card.kind)[card.column] += card.step;
}

void RewardFun::ReceiveRwardT2(const Card& card) {
  auto& [gemSpeed, pickUpRadius, gemBonus] = game_.EXSpeed;
  // Has to keep the order of `Buff`, whose value is the index.
  const std::array byBuff{&game_.MaxBlood, &game_.NowBlood, &game_.PlayerSpeed,
                          &gemSpeed,       &pickUpRadius,   &gemBonus};
  *byBuff[card.kind] += card.step;
  game_.NowBlood = std::min(game_.NowBlood, game_.MaxBlood);
}

}  // namespace veyloran::minigame
