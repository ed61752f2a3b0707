#pragma once

#include <map>

#include "battle/battle_record.h"
#include "platform/base/random.h"
#include "record/formation.h"
#include "record/social_entries.h"
#include "server/profiles.h"

namespace veyloran::server {

/// One account's weekly duel: itself and fifteen built-in rivals. Everything follows from the account and the
/// week, so nothing of it is stored. Rounds, matches and battles count from 0 and must exist.
class DuelWeek {
 public:
  static constexpr int kSlots = 16;
  static constexpr int kRounds = 4;
  static constexpr int kBattles = 3;
  static constexpr int MatchesIn(int round) { return kSlots >> (round + 1); }

  /// The duel that began on the latest Thursday; on a Wednesday, the one that is about to begin.
  explicit DuelWeek(const Call& call);

  std::optional<int> RoundToday() const;
  /// From 21:00 of its day.
  bool IsSettled(int round) const;

  std::string IdOf(int slot) const { return players_.at(slot).id; }
  /// The slot's three line-ups as they are sent.
  std::string LineUpsOf(int slot) const;
  /// -1 before the round's day.
  int FeaturedMatch(int round) const;
  /// The slot of a match's first or second player; -1 while undecided.
  int Entrant(int round, int match, int side) const;
  /// The winner's slot; -1 until the round is settled.
  int Winner(int round, int match) const;
  /// The side that wins a battle.
  int Result(int round, int match, int battle) const {
    return Fight(round, match, battle).totals.victory ? 0 : 1;
  }
  /// A battle of a settled round, under its players' names.
  battle::BattleRecord Record(int round, int match, int battle) const;

 private:
  Random DiceFor(std::string_view subject) const;
  battle::BattleRecord Fight(int round, int match, int battle) const;
  Formation OwnLineUp(int battle) const;

  const Call& call_;
  DateTime start_;
  std::vector<PlayerSummary> players_;
  int ownSlot_ = 0;
  mutable std::map<std::pair<int, int>, int> winners_;  ///< Those worked out so far, by round and match.
};

}  // namespace veyloran::server
