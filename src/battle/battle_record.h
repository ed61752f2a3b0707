#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/kinds.h"
#include "battle/seat.h"
#include "record/hero_id.h"

namespace veyloran::battle {

inline constexpr int kNoSpirit = -1;
inline constexpr int kBattlefields = 3;

/// Who stands on a seat and with what, before the start bonuses.
struct FighterSetup {
  std::optional<HeroId> hero;  ///< Nothing on an empty seat.
  int skin = 0;
  int level = 0;
  int talent = 0;
  int awaken = 0;  ///< The awakening marker; only the playback reads it.
  int suit = 0;    ///< The code of the worn equipment set, -1 for none.
  Stats base;
  Stats current;  ///< Base and bonus attributes together.
  double hp = 0;

  bool IsBoss() const { return hero && hero->IsBoss(); }
  friend bool operator==(const FighterSetup&, const FighterSetup&) = default;
};

/// The player, or the made-up opponent, shown above a side.
struct PlayerInfo {
  int frame = -1;           ///< Any number: one without a picture is not drawn.
  HeroId portrait{-1, -1};  ///< Any pair, likewise.
  int level = 0;
  std::string name;

  friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

/// A side's celestial spirit and its four levels.
struct SpiritInfo {
  int spirit = kNoSpirit;
  std::array<int, 4> levels{};

  friend bool operator==(const SpiritInfo&, const SpiritInfo&) = default;
};

/// Both sides as they walk onto the field.
struct BattleSetup {
  PerSeat<FighterSetup> fighters;
  PerSide<PlayerInfo> OEInfor;
  PerSide<SpiritInfo> OECSInfor;
  int Map = 0;  ///< The battlefield, 0 to 2.

  friend bool operator==(const BattleSetup&, const BattleSetup&) = default;
};

/// The fighters one rule chose.
struct TargetChoice {
  Targets first;
  /// Only for a choice that may include the fallen: they are `first`, and these are the living.
  std::optional<Targets> living = std::nullopt;

  friend bool operator==(const TargetChoice&, const TargetChoice&) = default;
};

/// The entries of one outcome stream, round after round.
template <class Entry>
struct Stream {
  std::vector<Entry> entries;
  FixedList<std::size_t, MaxRound>
      roundEnds;  ///< For each closed round, the number of entries up to its end.

  int rounds() const { return roundEnds.size(); }
  void CloseRound() { roundEnds.push_back(entries.size()); }
  /// The entries of the round at `index`, counted from 0.
  std::span<const Entry> Round(int index) const {
    const std::size_t from = index == 0 ? 0 : roundEnds[index - 1];
    return std::span(entries).subspan(from, roundEnds[index] - from);
  }
  friend bool operator==(const Stream&, const Stream&) = default;
};

/// Every chance outcome and every choice of a battle.
struct OutcomeStreams {
  Stream<std::int8_t> order;  ///< Actor codes.
  Stream<std::int8_t> skill;  ///< `Action` numbers.
  Stream<TargetChoice> target;
  Stream<std::int8_t> hit, crit, effect;  ///< 1 or 0.

  friend bool operator==(const OutcomeStreams&, const OutcomeStreams&) = default;
};

/// How a battle ended.
struct BattleTotals {
  bool victory = false;         ///< Of the player's side.
  PerSeat<double> SaveAllHurt;  ///< Damage dealt.
  PerSeat<double> SaveAllTrea;  ///< Healing done.
  PerSeat<double> SaveEndBlood;

  friend bool operator==(const BattleTotals&, const BattleTotals&) = default;
};

/// All that is needed to watch a battle again, except its line-up number. See docs/battle-record.md.
struct BattleRecord {
  BattleSetup setup;
  OutcomeStreams outcomes;
  BattleTotals totals;
  std::string foughtAt;  ///< The local date-time as text; nothing reads it.

  friend bool operator==(const BattleRecord&, const BattleRecord&) = default;
};

}  // namespace veyloran::battle
