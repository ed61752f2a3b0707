/*
 * Answers the commands of the weekly duel. The reading handlers check their fields, build a
 * DuelWeek from the call and format what it tells of slots, matches and battles, holding back
 * results and records of a round that is not settled. The writing handlers store line-ups, wagers
 * and a daily mark of the worker's fetch; wagers and line-ups are refused from the closing hour
 * on. The worker's two commands must first show the duel guard.
 */
#include <ranges>

#include "battle/record_text.h"
#include "platform/base/text.h"
#include "server/duel_week.h"
#include "server/secrets.h"

namespace veyloran::server {
namespace {

// The primary keys carry rules: one wager and one fetch per account and day, and one line-up per
// account and battle.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS duel_line_ups (
    account INTEGER NOT NULL, battle INTEGER NOT NULL, formation TEXT NOT NULL, PRIMARY KEY (account, battle));
  CREATE TABLE IF NOT EXISTS duel_wagers (
    account INTEGER NOT NULL, day TEXT NOT NULL, side INTEGER NOT NULL, PRIMARY KEY (account, day));
  CREATE TABLE IF NOT EXISTS duel_fetches (account INTEGER NOT NULL, day TEXT NOT NULL, PRIMARY KEY (account, day));
)";

constexpr const char* kRefused = "-1";
constexpr const char* kNothingPending = "2";
constexpr int kClosingHour = 19;

/// A field of the content, if it is a number from `least` to `least` + `count` - 1.
std::optional<int> OneOf(const Call& call, int field, int count, int least = 0) {
  // The upper bound is exclusive: with `least` 5 and `count` 3 it accepts 5, 6 and 7. Text that is
  // no number gives nothing, as one out of range does.
  const auto number = ParseInt(call.content[field]);
  return number && *number >= least && *number < least + count ? number : std::nullopt;
}

std::string Listed(int count, std::string_view separator, auto value) {
  return Join(std::views::iota(0, count), separator, [&](int i) { return fmt::to_string(value(i)); });
}

std::string Winners(const DuelWeek& week, int round) {
  return Listed(DuelWeek::MatchesIn(round), ",", [&](int match) { return week.Winner(round, match); });
}

std::string State(const Call& call) {
  const auto playersOnly = OneOf(call, 0, 2);
  if (!playersOnly) return kRefused;
  const DuelWeek week(call);
  const std::string ids = Listed(DuelWeek::kSlots, ",", [&](int slot) { return week.IdOf(slot); });
  if (*playersOnly == 1) return "1#1#" + ids;
  // Winners are separated by commas within a round and by "*" between rounds, so the two levels
  // can be told apart.
  return fmt::format("1#0#{}#{}#{}", ids,
                     Listed(DuelWeek::kRounds, ",", [&](int round) { return week.FeaturedMatch(round); }),
                     Listed(DuelWeek::kRounds, "*", [&](int round) { return Winners(week, round); }));
}

std::string RoundResults(const Call& call) {
  const DuelWeek week(call);
  const auto round = week.RoundToday();
  // Refused both on a day without a round and while today's round is still open.
  if (!round || !week.IsSettled(*round)) return kRefused;
  return fmt::format("{}#{}#{}", *round, Winners(week, *round), week.FeaturedMatch(*round));
}

/// The round and the match of the first two fields.
std::optional<std::pair<int, int>> ReadMatch(const Call& call) {
  const auto round = OneOf(call, 0, DuelWeek::kRounds);
  // The number of matches depends on the round, so the match is checked only once the round is
  // known to be valid.
  const auto match = round ? OneOf(call, 1, DuelWeek::MatchesIn(*round)) : std::nullopt;
  return match ? std::optional(std::pair(*round, *match)) : std::nullopt;
}

std::string MatchDetails(const Call& call) {
  const auto asked = ReadMatch(call);
  if (!asked) return kRefused;
  const auto [round, match] = *asked;
  const DuelWeek week(call);
  const int first = week.Entrant(round, match, 0);
  const int second = week.Entrant(round, match, 1);
  if (first < 0) return kRefused;
  // An unsettled round gives -1 for each battle, so the list keeps its length and no result shows
  // early.
  const auto result = [&](int battle) {
    return week.IsSettled(round) ? week.Result(round, match, battle) : -1;
  };
  return fmt::format("1#{}#{}#{},{}#{},{}#{}", round, match, first, second, week.LineUpsOf(first),
                     week.LineUpsOf(second), Listed(DuelWeek::kBattles, ",", result));
}

std::string BattleRecord(const Call& call) {
  const auto asked = ReadMatch(call);
  const auto battle = OneOf(call, 2, DuelWeek::kBattles);
  if (!asked || !battle) return kRefused;
  const auto [round, match] = *asked;
  const DuelWeek week(call);
  // The match and battle are echoed even before the round is settled; only the record gives way to
  // -1.
  return fmt::format(
      "1#{}#{}#{}#{}", round, match, *battle,
      week.IsSettled(round) ? battle::AllInformation(week.Record(round, match, *battle)) : "-1");
}

std::string Wager(const Call& call) {
  const auto side = OneOf(call, 0, 2);
  const auto round = DuelWeek(call).RoundToday();
  if (!side || !round || call.now.hour() >= kClosingHour) return kRefused;
  // The first wager of the day stands: a second hits the primary key, is ignored, changes no row
  // and so is refused below.
  const int placed = call.db.Run("INSERT OR IGNORE INTO duel_wagers VALUES (?, ?, ?)", call.account,
                                 call.now.Date().ToString(), *side);
  return placed > 0 ? fmt::format("1#{}#{}#0_7*-1000", *round, *side) : kRefused;
}

std::string StoreLineUp(const Call& call) {
  constexpr int kFirstNumber = static_cast<int>(LineUp::WeeklyDuel1);
  const auto number = OneOf(call, 0, DuelWeek::kBattles, kFirstNumber);
  const auto formation = Formation::Parse(call.content[1]);
  if (!number || !formation || call.now.hour() >= kClosingHour) return kRefused;
  // The request numbers line-ups from WeeklyDuel1, while the table counts battles from 0.
  const int battle = *number - kFirstNumber;
  // The first battle allows one hero, the second two, and so on.
  if (formation->HeroCount() > battle + 1) return kRefused;
  // Unlike a wager, a line-up may be sent again before closing, and the later one replaces the
  // earlier. The parsed formation is stored and echoed, not the text as sent.
  call.db.Run("INSERT OR REPLACE INTO duel_line_ups VALUES (?, ?, ?)", call.account, battle,
              formation->ToString());
  return fmt::format("1#{}#{}", *number, formation->ToString());
}

bool IsGuarded(const Call& call) { return SameSecret(call.content[0], call.duelGuard); }

std::string FetchFights(const Call& call) {
  // Checked before anything is written, so that a caller without the guard cannot use up the day's
  // fetch.
  if (!IsGuarded(call)) return kRefused;
  const auto round = DuelWeek(call).RoundToday();
  // Without a round today the insert is not reached and no mark is left. Otherwise only the
  // account's first fetch of the day adds a row and gets the round; later ones hear that nothing
  // is pending.
  const bool first = round && call.db.Run("INSERT OR IGNORE INTO duel_fetches VALUES (?, ?)", call.account,
                                          call.now.Date().ToString()) > 0;
  return first ? fmt::format("1#{}=0=0", *round) : kNothingPending;
}

/// The game computes no fight, so nothing is taken from its post.
std::string PostFights(const Call& call) { return IsGuarded(call) ? kNothingPending : kRefused; }

}  // namespace

// The number in each row is how many content fields its handler gets. Handlers index them without
// checking, so it must cover the highest index used: BattleRecord reads field 2 and needs 3.
Family WeeklyDuelCommands() {
  return {kSchema,
          {
              {"AllRead", "", "8", 1, State},
              {"AllRead", "", "9", 1, RoundResults},
              {"AllRead", "", "10", 2, MatchDetails},
              {"AllRead", "", "11", 3, BattleRecord},
              {"AllFun", "WeeklyPKFun", "3", 1, Wager},
              {"AllFun", "WeeklyPKFun", "5", 2, StoreLineUp},
              {"AllFun", "Update_WeeklyPK2", "0", 1, FetchFights},
              {"AllFun", "Update_WeeklyPK2", "1", 2, PostFights, true},
          }};
}

}  // namespace veyloran::server
