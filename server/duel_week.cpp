#include "server/duel_week.h"

#include "battle/fight.h"
#include "battle/sides.h"
#include "platform/base/text.h"
#include "record/built_in_rankings.h"
#include "record/duel_calendar.h"

namespace veyloran::server {
namespace {

constexpr Hours kFightTime{21};
/// The battles are between arena opponents of about the same rank.
constexpr int kBestRank = 8400;
constexpr int kWorstRank = 9400;
constexpr int kRankSpread = 200;

}  // namespace

DuelWeek::DuelWeek(const Call& call)
    : call_(call), start_(LatestDuelStart(call.now + Days(1))), players_(BuiltInRivals()) {
  Random dice = DiceFor("players");
  dice.Shuffle(players_);
  players_.resize(kSlots);
  ownSlot_ = dice.Next(kSlots);
  const Profile own = ProfileOf(call.db, call.account);
  PlayerSummary& player = players_[ownSlot_];
  player.id = own.ownId;
  player.name = own.name;
  player.frame = own.frame;
  player.portrait = own.portrait;
}

Random DuelWeek::DiceFor(std::string_view subject) const {
  return Random(SeedOf(fmt::format("{} {} {}", call_.account, start_.ToString(), subject)));
}

std::optional<int> DuelWeek::RoundToday() const {
  const int day = CalendarDays(start_, call_.now);
  return day >= 0 && day < kRounds ? std::optional(day) : std::nullopt;
}

bool DuelWeek::IsSettled(int round) const { return call_.now >= start_ + Days(round) + kFightTime; }

int DuelWeek::FeaturedMatch(int round) const {
  if (call_.now < start_ + Days(round)) return -1;
  return DiceFor(fmt::format("featured {}", round)).Next(MatchesIn(round));
}

int DuelWeek::Entrant(int round, int match, int side) const {
  return round == 0 ? 2 * match + side : Winner(round - 1, 2 * match + side);
}

int DuelWeek::Winner(int round, int match) const {
  if (!IsSettled(round)) return -1;
  if (const auto known = winners_.find({round, match}); known != winners_.end()) return known->second;
  const int first = Result(round, match, 0);
  const int side = first == Result(round, match, 1) ? first : Result(round, match, 2);
  return winners_[{round, match}] = Entrant(round, match, side);
}

battle::BattleRecord DuelWeek::Fight(int round, int match, int battle) const {
  Random dice = DiceFor(fmt::format("battle {} {} {}", round, match, battle));
  battle::BattleSetup setup;
  const int rank = dice.Next(kBestRank, kWorstRank);
  for (const battle::Side side : battle::kSides)
    battle::EnemyInfor5_0(setup, side, rank + dice.Next(kRankSpread));
  setup.Map = dice.Next(battle::kBattlefields);
  return battle::Fight(setup, LineUp::Arena, dice);
}

battle::BattleRecord DuelWeek::Record(int round, int match, int battle) const {
  battle::BattleRecord record = Fight(round, match, battle);
  for (const battle::Side side : battle::kSides) {
    const PlayerSummary& player = players_.at(Entrant(round, match, static_cast<int>(side)));
    record.setup.OEInfor[side] = {player.frame, player.portrait, player.level, player.name};
  }
  record.foughtAt = (start_ + Days(round) + kFightTime).ToString();
  return record;
}

Formation DuelWeek::OwnLineUp(int battle) const {
  auto row = call_.db.Query("SELECT formation FROM duel_line_ups WHERE account = ? AND battle = ?",
                            call_.account, battle);
  if (!row.executeStep()) return {};
  return Formation::Parse(row.getColumn(0).getString()).value_or(Formation{});
}

std::string DuelWeek::LineUpsOf(int slot) const {
  Random dice = DiceFor(fmt::format("line-ups {}", slot));
  auto roster = kAllHeroes;
  dice.Shuffle(roster);
  auto next = roster.begin();
  const auto print = [&](const std::optional<HeroId>& hero) -> std::string {
    if (!hero) return "-1";
    const int level = std::max(1, players_.at(slot).level - dice.Next(8));
    return fmt::format("{}_{}_{}_{}", hero->ToString(), level, level / 12, 1 + level / 15);
  };
  std::vector<std::string> lineUps;
  for (int battle = 0; battle < kBattles; ++battle) {
    Formation formation;
    for (int position = 0; position <= battle; ++position) formation.heroes[position] = *next++;
    if (slot == ownSlot_) formation = OwnLineUp(battle);
    lineUps.push_back(formation.HeroCount() == 0 ? "-1" : Join(formation.heroes, "*", print));
  }
  return Join(lineUps, "%");
}

}  // namespace veyloran::server
