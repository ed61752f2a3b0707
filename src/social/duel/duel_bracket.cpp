/*
 * Holds the duel's bracket and updates it from backend replies. Winners are stored as slot
 * numbers, round by round, so that shifting a slot gives its match: slot >> (round + 1). Each
 * Receive method reads the reply into local values, tests sound() and then stores them, which
 * leaves the bracket as it was when a reply is malformed. The details of a match are accepted only
 * if they name the players that the winners held here lead to.
 */
#include "social/duel/duel_bracket.h"

#include <algorithm>

#include "record/character_data.h"

namespace veyloran::social {
namespace {

// A field that is absent and one that holds "-1" both count as not set.
bool IsSet(const ReplyFields& fields, int index) { return fields.Has(index) && fields.Text(index) != "-1"; }

int ReadFeatured(const ReplyFields& fields, int index, int round) {
  return fields.Has(index) ? fields.Number(index, kUndecided, DuelMatchesIn(round) - 1) : kUndecided;
}

/// Each winner must come from its own match's part of the bracket.
std::vector<int> ReadWinners(const ReplyFields& fields, int index, int round) {
  if (!IsSet(fields, index)) return std::vector(DuelMatchesIn(round), kUndecided);
  std::vector<int> winners =
      fields.Nested(index, ",").Expect(DuelMatchesIn(round)).Numbers(kUndecided, kDuelSlots - 1);
  // Slot 5 can win match 1 of round 1, since 5 >> 2 is 1, but not match 0. PlayersOf and
  // MatchesWonBy rely on this.
  for (int match = 0; match < std::ssize(winners); ++match)
    fields.Require(winners[match] == kUndecided || winners[match] >> (round + 1) == match);
  return winners;
}

/// Without the heroes that do not exist.
std::vector<DuelHero> ReadLineUp(const ReplyFields& positions) {
  std::vector<DuelHero> heroes;
  positions.Expect(kFormationSize);
  for (int position = 0; position < kFormationSize; ++position) {
    // Empty positions are skipped, so an index in the result is not a position in the formation.
    if (positions.Text(position) == "-1") continue;
    // Part 3 of a hero is required but not read.
    const ReplyFields fields = positions.Nested(position, "_").Expect(5);
    const DuelHero hero{
        {fields.Number(0), fields.Number(1)}, fields.Number(2, 0), fields.Number(4, 0, kTopStar)};
    if (hero.hero.IsHero()) heroes.push_back(hero);
  }
  return heroes;
}

// The separators nest: a comma between the sides, "%" between battles, "*" between positions and
// "_" within a hero. A side or battle that is not set keeps its default line-up.
DuelLineUps ReadLineUps(const ReplyFields& triples, int side) {
  DuelLineUps lineUps;
  if (!IsSet(triples, side)) return lineUps;
  const ReplyFields triple = triples.Nested(side, "%").Expect(kDuelBattles);
  for (int battle = 0; battle < kDuelBattles; ++battle)
    if (IsSet(triple, battle)) lineUps[battle] = ReadLineUp(triple.Nested(battle, "*"));
  return lineUps;
}

DuelResults ReadResults(const ReplyFields& reply, int index) {
  DuelResults results{kUndecided, kUndecided, kUndecided};
  if (!IsSet(reply, index)) return results;
  const ReplyFields fields = reply.Nested(index, ",").Expect(kDuelBattles);
  for (int battle = 0; battle < kDuelBattles; ++battle) {
    const int result = fields.Number(battle);
    // Undecided and 0 are kept, and other numbers all become 1.
    results[battle] = result == kUndecided || result == 0 ? result : 1;
  }
  return results;
}

}  // namespace

DuelBracket::DuelBracket() {
  WPKGuess.fill(kUndecided);
  for (int round = 0; round < kDuelRounds; ++round) {
    // Gives each round a place for each of its matches, so that the other methods can index them
    // before a reply has come.
    WPKWinOrLose[round].assign(DuelMatchesIn(round), kUndecided);
    WPKWOrL[round].resize(DuelMatchesIn(round));
  }
}

std::optional<DuelPair> DuelBracket::PlayersOf(DuelMatch match) const {
  // In round 0 these are slots. Later they are matches of the round before, and the loop replaces
  // each by its winner: match 1 of round 1 takes the winners of matches 2 and 3. If either is
  // undecided, there is no pair yet.
  DuelPair players{2 * match.index, 2 * match.index + 1};
  if (match.round == 0) return players;
  for (int& player : players) {
    player = WPKWinOrLose.at(match.round - 1).at(player);
    if (player == kUndecided) return std::nullopt;
  }
  return players;
}

std::optional<int> DuelBracket::MatchesWonBy(const std::string& id) const {
  const auto slot = std::ranges::find(WPKPlayer, std::optional(id)) - WPKPlayer.begin();
  if (slot == kDuelSlots) return std::nullopt;
  for (int round = 0; round < kDuelRounds; ++round) {
    // Follows the slot upwards: slot 5 plays in match 2, then 1, then 0 and 0.
    const int winner = WPKWinOrLose[round][slot >> (round + 1)];
    // The first round won by another slot equals the number of matches won, so a loss in round 2
    // gives 2. An undecided match gives nothing, as the player may still win.
    if (winner != slot) return winner == kUndecided ? std::nullopt : std::optional(round);
  }
  return kDuelRounds;
}

std::optional<DuelBracket::Update> DuelBracket::ReceiveWeeklyPKAllPlayer(const ReplyFields& reply) {
  // Kind 0 replaces the whole bracket and has five fields; kind 1 brings just the players and has
  // three.
  const bool everything = reply.Number(1, 0, 1) == 0;
  reply.Expect(everything ? 5 : 3);
  // Starting from an empty bracket also discards the fetched results, whereas a players' reply
  // keeps the winners, the featured matches and the results.
  DuelBracket next = everything ? DuelBracket() : *this;
  next.WPKLineUp = WPKLineUp;
  // Cleared in both cases, so a slot that the reply does not set becomes empty.
  next.WPKPlayer = {};
  if (reply.Has(2)) {
    const ReplyFields ids = reply.Nested(2, ",").Expect(kDuelSlots);
    for (int slot = 0; slot < kDuelSlots; ++slot)
      if (IsSet(ids, slot)) next.WPKPlayer[slot] = ids.Text(slot);
  }
  if (everything) {
    const ReplyFields featured = reply.Nested(3, ",");
    const ReplyFields winners = reply.Nested(4, "*");
    // Fewer rounds than the bracket has are accepted, and the missing ones read as undecided.
    reply.Require(featured.size() <= kDuelRounds && winners.size() <= kDuelRounds);
    for (int round = 0; round < kDuelRounds; ++round) {
      next.WPKGuess[round] = ReadFeatured(featured, round, round);
      next.WPKWinOrLose[round] = ReadWinners(winners, round, round);
    }
  }
  if (!reply.sound()) return std::nullopt;
  *this = std::move(next);
  return everything ? Update::Everything : Update::Players;
}

bool DuelBracket::ReceiveWeeklyPKWOrL(const ReplyFields& reply) {
  const int round = reply.Expect(3).Number(0, 0, kDuelRounds - 1);
  // Read into locals first, because the fields can still turn out unsound.
  std::vector<int> winners = ReadWinners(reply, 1, round);
  const int featured = ReadFeatured(reply, 2, round);
  if (!reply.sound()) return false;
  WPKWinOrLose[round] = std::move(winners);
  WPKGuess[round] = featured;
  // What was fetched before the fights has no results.
  WPKWOrL[round].assign(DuelMatchesIn(round), std::nullopt);
  return true;
}

std::optional<DuelMatch> DuelBracket::ReceiveWeeklyPKTwo(const ReplyFields& reply) {
  const int round = reply.Expect(6).Number(1, 0, kDuelRounds - 1);
  const DuelMatch match{round, reply.Number(2, 0, DuelMatchesIn(round) - 1)};
  const ReplyFields slots = reply.Nested(3, ",").Expect(2);
  const DuelPair players{slots.Number(0), slots.Number(1)};
  // The slot numbers are read without a range, so this match with PlayersOf is also what keeps
  // them valid as indices into WPKLineUp. While an entrant is undecided PlayersOf is empty, which
  // equals no pair, and the reply is turned down.
  reply.Require(players == PlayersOf(match));
  const ReplyFields triples = reply.Nested(4, ",").Expect(2);
  const std::array lineUps{ReadLineUps(triples, 0), ReadLineUps(triples, 1)};
  const DuelResults results = ReadResults(reply, 5);
  if (!reply.sound()) return std::nullopt;
  // Line-ups are kept by slot and not by match, so those of a later match replace the earlier
  // ones.
  for (const int side : {0, 1}) WPKLineUp[players[side]] = lineUps[side];
  // Before the fights the results are not held, so that the next opening asks again.
  const bool fought = std::ranges::any_of(results, [](int result) { return result != kUndecided; });
  WPKWOrL[round][match.index] = fought ? std::optional(results) : std::nullopt;
  return match;
}

}  // namespace veyloran::social
