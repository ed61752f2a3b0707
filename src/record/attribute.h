#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace veyloran {

/// What a number of a hero stands for. The values are those of the saves and the tables.
enum class Attribute {
  Attack,
  Defence,
  Hp,
  CritRate,
  CritDamage,
  CritResistance,
  EffectHit,
  EffectResistance,
  Accuracy,
  Dodge,
  DamageReduction,
  DamageIncrease,
  LifeSteal,
  Speed,
  // Percentages of the base value; a hero record keeps what they added, under the four types they raise.
  AttackPercent,
  DefencePercent,
  HpPercent,
  SpeedPercent,
  /// Energy at the start of a battle; only talents give it.
  StartEnergy,
};

/// Attack to Speed: the attributes that a hero record stores.
inline constexpr int kStoredAttributeCount = 14;
/// Attack to SpeedPercent: the attributes that have a name and can be granted.
inline constexpr int kAttributeCount = 18;

/// AttackPercent to SpeedPercent.
constexpr bool IsPercentBonus(Attribute type) {
  return type >= Attribute::AttackPercent && type <= Attribute::SpeedPercent;
}

/// Attack, defence, HP and speed are shown as plain numbers, every other attribute with "%".
constexpr bool IsShownInPercent(Attribute type) { return type > Attribute::Hp && type != Attribute::Speed; }

/// The stored attribute that `type` raises: itself, unless it is a percentage bonus.
constexpr Attribute BaseAttributeOf(Attribute type) {
  switch (type) {
    case Attribute::AttackPercent:
      return Attribute::Attack;
    case Attribute::DefencePercent:
      return Attribute::Defence;
    case Attribute::HpPercent:
      return Attribute::Hp;
    case Attribute::SpeedPercent:
      return Attribute::Speed;
    default:
      return type;
  }
}

/// The combat value that a bonus `amount` of a stored attribute is worth.
constexpr double CVCa(Attribute type, double amount) {
  return amount * (type == Attribute::Attack || type == Attribute::Defence ? 5
                   : type == Attribute::Hp                                 ? 2
                                                                           : 1000);
}

/// The combat value that a base `amount` is worth: critical damage counts only above 100.
constexpr double CVCa2(Attribute type, double amount) {
  return CVCa(type, type == Attribute::CritDamage ? amount - 100 : amount);
}

struct AttributeAmount {
  Attribute type = Attribute::Attack;
  float amount = 0;

  bool operator==(const AttributeAmount&) const = default;
};
using AttributeList = std::vector<AttributeAmount>;

/// An array that an enumeration indexes as well as a number.
template <typename Enum, typename T, std::size_t kSize>
struct EnumArray : std::array<T, kSize> {
  using std::array<T, kSize>::operator[];
  constexpr T& operator[](Enum key) { return this->at(static_cast<std::size_t>(key)); }
  constexpr const T& operator[](Enum key) const { return this->at(static_cast<std::size_t>(key)); }

  bool operator==(const EnumArray&) const = default;
};

/// One number for each stored attribute.
using AttributeValues = EnumArray<Attribute, double, kStoredAttributeCount>;

}  // namespace veyloran
