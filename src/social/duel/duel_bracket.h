// The weekly duel's knock-out as the backend has reported it. None of it is saved.
#pragma once

#include "platform/net/reply_fields.h"
#include "record/formation.h"

namespace veyloran::social {

inline constexpr int kDuelSlots = 16;
inline constexpr int kDuelRounds = 4;
inline constexpr int kDuelBattles = 3;
/// In place of a slot, a match, a side or a result.
inline constexpr int kUndecided = -1;

constexpr int DuelMatchesIn(int round) { return kDuelSlots >> (round + 1); }
/// Whether `slot` reaches its match of that round as the first player, 0, or as the second, 1.
constexpr int DuelSideOf(int slot, int round) { return slot >> round & 1; }

struct DuelMatch {
  int round = 0;
  int index = 0;
};

struct DuelHero {
  HeroId hero;
  int level = 0;
  int stars = 0;
  bool operator==(const DuelHero&) const = default;
};

using DuelPair = std::array<int, 2>;  ///< The slots of a match's two players.
using DuelLineUps = std::array<std::vector<DuelHero>, kDuelBattles>;
using DuelResults = std::array<int, kDuelBattles>;  ///< The side that won each battle.

/// Every receive step checks the whole reply first, and changes nothing when it is malformed.
struct DuelBracket {
  template <typename T>
  using PerMatch = std::array<std::vector<T>, kDuelRounds>;

  DuelBracket();

  std::array<std::optional<std::string>, kDuelSlots> WPKPlayer;  ///< The player id in each slot.
  PerMatch<int> WPKWinOrLose;                                    ///< The winner's slot.
  std::array<int, kDuelRounds> WPKGuess{};       ///< Each round's featured match, which takes wagers.
  PerMatch<std::optional<DuelResults>> WPKWOrL;  ///< Once fetched with a battle fought.
  std::array<DuelLineUps, kDuelSlots> WPKLineUp;

  /// Nothing while one of them is undecided.
  std::optional<DuelPair> PlayersOf(DuelMatch match) const;
  /// Once that player has gone out or won the final.
  std::optional<int> MatchesWonBy(const std::string& id) const;

  enum class Update { Players, Everything };
  std::optional<Update> ReceiveWeeklyPKAllPlayer(const ReplyFields& reply);
  /// A round's results.
  bool ReceiveWeeklyPKWOrL(const ReplyFields& reply);
  /// A match's line-ups and battles. Gives the match.
  std::optional<DuelMatch> ReceiveWeeklyPKTwo(const ReplyFields& reply);

  bool operator==(const DuelBracket&) const = default;
};

}  // namespace veyloran::social
