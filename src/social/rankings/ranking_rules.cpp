/*
 * Ranks players and guilds as positions in the record's summaries, so names and values are looked
 * up only when a row is drawn. Building a `Leaderboards` sorts each board once; `RankSortOwn0`
 * later compares the player's own values with the last snapshot and sorts again just the boards
 * whose value moved. Level, power and guild boards are sorted from summaries, while arena and
 * stage keep the order of the lists in `RankingPlayer2`. A reordering of the summaries makes the
 * positions stale. `ReadPlayerCard` checks a reply against those same summaries.
 */
#include "social/rankings/ranking_rules.h"

#include <algorithm>

#include "hub/rules/ranking_sort.h"
#include "platform/base/text.h"

namespace veyloran::social {
namespace {

constexpr std::size_t kLongestBoard = 50;

std::vector<RankingEntry>& ListOf(MainDataSave& data, Leaderboard board) {
  return data.RankingPlayer2[board == Leaderboard::Arena ? 0 : 1];
}

std::vector<int> Cut(std::vector<int> rows) {
  // The minimum matters: a plain resize to 50 would pad a list of 20 with zeros, each read as the
  // player at position 0.
  rows.resize(std::min(rows.size(), kLongestBoard));
  return rows;
}

/// Players or guilds by level.
std::vector<int> RankSort1(const auto& summaries) {
  std::vector<double> levels;
  std::vector<DateTime> times;
  for (const auto& summary : summaries) {
    levels.push_back(summary.level);
    times.push_back(summary.levelReached);
  }
  return RankingSort(levels, times);
}

/// Players by power.
std::vector<int> RankSort2(const std::vector<PlayerSummary>& players) {
  std::vector<double> powers;
  for (const PlayerSummary& player : players) powers.push_back(player.power);
  return RankingSort2(powers);
}

/// The known players of a list, in its order.
std::vector<int> RankSort3(const std::vector<RankingEntry>& list, const std::vector<PlayerSummary>& players) {
  std::vector<int> rows;
  for (const RankingEntry& entry : list) {
    const auto found = std::ranges::find(players, entry.playerId, &PlayerSummary::id);
    // An id without a summary is skipped, so a row can stand higher on the board than its entry
    // does in the list.
    if (found != players.end()) rows.push_back(static_cast<int>(found - players.begin()));
  }
  return rows;
}

/// Moves the player's entry behind all that are as good or better.
void PlaceOwn(std::vector<RankingEntry>& list, const RankingEntry& own, auto isBetter) {
  // The old entry goes first, so the player is neither listed twice nor compared with an outdated
  // value.
  std::erase_if(list, [&](const RankingEntry& entry) { return entry.playerId == own.playerId; });
  if (list.empty()) return;
  // The binary search needs a list already sorted by `isBetter`. With arena ranks 1, 3, 3, 5 and
  // an own rank of 3, the entry lands just before the 5.
  list.insert(std::ranges::upper_bound(list, own.value, isBetter, &RankingEntry::value), own);
  if (list.size() > kLongestBoard) list.pop_back();
}

std::optional<PlayerCard::Hero> ReadHero(const ReplyFields& slot) {
  // A lone "-1" stands for an empty slot and is not an error; other slots need seven fields.
  if (slot.size() == 1 && slot.Text(0) == "-1") return std::nullopt;
  const auto power = ParseDouble(slot.Expect(7).Text(6));
  slot.Require(power && *power >= 0);
  const PlayerCard::Hero hero{.look = {{slot.Number(0), slot.Number(1)}, slot.Number(2, 0, kSkinCount - 1)},
                              .level = slot.Number(3, 0),
                              .talent = slot.Number(4, 0),
                              .stars = slot.Number(5, 0, kTopStar),
                              .power = power.value_or(0)};
  return hero.look.hero.IsHero() ? std::optional(hero) : std::nullopt;
}

}  // namespace

// `data_` is declared before `OldInfor`, so `NeedOne` can already read through it here.
Leaderboards::Leaderboards(MainDataSave& data) : data_(data), OldInfor(NeedOne()) {
  for (int board = 0; board < kLeaderboardCount; ++board)
    RankingPlayer[board] = Sorted(static_cast<Leaderboard>(board));
}

// The order must match `Leaderboard`, since `RankSortOwn0` uses the index as the board. Guild
// comes last in the enum and has no own value.
Leaderboards::OwnValues Leaderboards::NeedOne() const {
  return {data_.MainGrade, data_.MaxCombateValue(), data_.PKNowRanking, data_.AdvenCheckpoint};
}

void Leaderboards::RankSortOwn0() {
  const OwnValues now = NeedOne();
  for (int i = 0; i < std::ssize(now); ++i) {
    if (now[i] == OldInfor[i]) continue;
    const auto board = static_cast<Leaderboard>(i);
    // Arena ranks are better when smaller and checkpoints when larger, hence the opposite
    // comparisons.
    if (board == Leaderboard::Arena)
      PlaceOwn(ListOf(data_, board), {data_.OwnID, data_.PKNowRanking}, std::less{});
    if (board == Leaderboard::Stage)
      PlaceOwn(ListOf(data_, board), {data_.OwnID, data_.AdvenCheckpoint}, std::greater{});
    RankingPlayer[board] = Sorted(board);
  }
  OldInfor = now;
}

std::vector<int> Leaderboards::Sorted(Leaderboard board) const {
  switch (board) {
    case Leaderboard::Level:
      return Cut(RankSort1(data_.PlayerAllInfor));
    case Leaderboard::Power:
      return Cut(RankSort2(data_.PlayerAllInfor));
    case Leaderboard::Guild:
      return RankSort1(data_.UnionAllInfor);
    default:
      return RankSort3(ListOf(data_, board), data_.PlayerAllInfor);
  }
}

std::string Leaderboards::ValueText(Leaderboard board, int position) const {
  if (board == Leaderboard::Guild) return fmt::format("联盟等级: {}", data_.UnionAllInfor.at(position).level);
  const PlayerSummary& player = data_.PlayerAllInfor.at(position);
  if (board == Leaderboard::Level) return fmt::format("等级: {}", player.level);
  if (board == Leaderboard::Power) return "战力: " + RoundedText(player.power, 0);
  // The player must be on this board, as the entry is read without a check for the end; positions
  // from `Rows(board)` satisfy this.
  const auto entry = std::ranges::find(ListOf(data_, board), player.id, &RankingEntry::playerId);
  return fmt::format("{}: {}", board == Leaderboard::Arena ? "竞技排名" : "关卡数", entry->value);
}

std::optional<PlayerCard> ReadPlayerCard(const ReplyFields& reply, const MainDataSave& data) {
  PlayerCard card;
  card.summary = reply.Expect(3).Number(2, 0, static_cast<int>(data.PlayerAllInfor.size()) - 1);
  const ReplyFields fields = reply.Nested(1, "*").Expect(kFormationSize + 1);
  for (int slot = 0; slot < kFormationSize; ++slot) card.heroes[slot] = ReadHero(fields.Nested(slot, "_"));
  // The last part repeats the player's id, which ties the heroes to the summary at the given
  // position.
  reply.Require(fields.Text(kFormationSize) == data.PlayerAllInfor.at(card.summary).id);
  return reply.sound() ? std::optional(card) : std::nullopt;
}

}  // namespace veyloran::social
