#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace veyloran {

/// Heroes in each of the two hero groups.
inline constexpr std::array<int, 2> RoleNum{26, 6};
inline constexpr int kHeroCount = RoleNum[0] + RoleNum[1];
/// The group that names bosses; they fight but have no hero record.
inline constexpr int kBossGroup = 2;
inline constexpr int kBossCount = 7;
inline constexpr int kSkinCount = 3;

/// A hero or a boss by group and index, written "0_5".
struct HeroId {
  int group = 0;
  int index = 0;

  /// Reads a hero or a boss; nothing for "-1" and for anyone outside the roster.
  static std::optional<HeroId> Parse(std::string_view text);
  std::string ToString() const;

  /// One of the 32 heroes that a player can own.
  constexpr bool IsHero() const { return (group == 0 || group == 1) && index >= 0 && index < RoleNum[group]; }
  constexpr bool IsBoss() const { return group == kBossGroup && index >= 0 && index < kBossCount; }
  /// Position in roster order: group 0, then group 1, then the bosses.
  constexpr int Ordinal() const { return index + (group == 0 ? 0 : group == 1 ? RoleNum[0] : kHeroCount); }

  constexpr auto operator<=>(const HeroId&) const = default;
};

/// Every hero in roster order.
inline constexpr auto kAllHeroes = [] {
  std::array<HeroId, kHeroCount> heroes;
  for (int i = 0; i < kHeroCount; ++i) heroes[i] = i < RoleNum[0] ? HeroId{0, i} : HeroId{1, i - RoleNum[0]};
  return heroes;
}();

/// A hero dressed in one of its skins, written "0_5_2".
struct HeroLook {
  HeroId hero;
  int skin = 0;

  static std::optional<HeroLook> Parse(std::string_view text);
  std::string ToString() const;

  constexpr auto operator<=>(const HeroLook&) const = default;
};

/// One value for every hero, looked up by id and iterated in roster order.
template <typename T>
struct PerHero {
  std::array<T, kHeroCount> values{};

  constexpr T& operator[](HeroId hero) { return values.at(hero.Ordinal()); }
  constexpr const T& operator[](HeroId hero) const { return values.at(hero.Ordinal()); }
  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  bool operator==(const PerHero&) const = default;
};

}  // namespace veyloran
