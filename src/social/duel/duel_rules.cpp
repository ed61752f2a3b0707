/*
 * Decides what the player may do in the weekly duel and applies what the backend confirms. The
 * checks give a refusal text or nothing and change no data; the two receive functions test the
 * whole reply before they write to the player. Wager deadlines are counted from the window that
 * BeginDuelWeek sets, so it has to run first.
 */
#include "social/duel/duel_rules.h"

#include <fmt/format.h>

#include "hub/rules/milestones.h"
#include "record/duel_calendar.h"

namespace veyloran::social {
namespace {

// The refusal texts spell this hour out as 19 and do not follow the constant.
constexpr Hours kClosingTime{kLastWagerHour + 1};

bool SharesHero(const Formation& one, const Formation& other) {
  return std::ranges::any_of(one.heroes, [&](const auto& hero) { return hero && other.PositionOf(*hero); });
}

}  // namespace

void BeginDuelWeek(MainDataSave& data, DateTime now) {
  data.WPKStartTime = LatestDuelStart(now);
  data.WPKEndTime = data.WPKStartTime + Days(kDuelRounds);
  // Zero would be a wager on the first side, so no wager is kUndecided.
  data.WPKOwnGuess.fill(kUndecided);
}

bool DuelWeekHasChanged(const MainDataSave& data, DateTime now) {
  return data.WPKStartTime != LatestDuelStart(now);
}

Outcome<> CanEditDuelLineUps(DateTime now) {
  if (now.TimeOfDay() >= kClosingTime) return Refusal{"19点后无法更换阵容"};
  return {};
}

// Of several faults, the player hears of the one that comes first here.
Outcome<> IsJudge(const MainDataSave& data, int battle, const Formation& formation, DateTime now) {
  if (now.TimeOfDay() >= kClosingTime) return Refusal{"19点过后无法上阵"};
  // For battle 1 these are the line-ups of battles 2 and 0. The stored one for `battle` is left
  // out, since `formation` replaces it, but a clash between the other two also refuses.
  const Formation& second = data.AllLineup[DuelLineUpOf((battle + 1) % kDuelBattles)];
  const Formation& third = data.AllLineup[DuelLineUpOf((battle + 2) % kDuelBattles)];
  if (SharesHero(formation, second) || SharesHero(formation, third) || SharesHero(second, third))
    return Refusal{"阵容一二三, 不能有相同人物上阵"};
  if (formation.HeroCount() > battle + 1) return Refusal{fmt::format("上阵人数不大于{}人", battle + 1)};
  if (formation.HeroCount() == 0) return Refusal{"没有人物上阵, 请先设置上阵人物"};
  return {};
}

bool ReceiveWeeklyPKLP(Player& player, const ReplyFields& reply) {
  const int number =
      reply.Expect(3).Number(1, static_cast<int>(LineUp::WeeklyDuel1), static_cast<int>(LineUp::WeeklyDuel3));
  const auto formation = Formation::Parse(reply.Text(2));
  // Empty positions pass; a hero the player does not own makes the reply unusable.
  const auto usable = [&](const std::optional<HeroId>& hero) { return !hero || player.IsHaveRole(*hero); };
  if (!reply.sound() || !formation || !std::ranges::all_of(formation->heroes, usable)) return false;
  player.LineUpSD(static_cast<LineUp>(number), *formation);
  return true;
}

bool IsDuelWagerOpen(const MainDataSave& data, int round, DateTime now) {
  // Round 2 of a week that starts on a Thursday closes at kClosingTime on Saturday.
  return data.WPKOwnGuess.at(round) == kUndecided &&
         now < data.WPKStartTime.Date() + Days(round) + kClosingTime;
}

Outcome<> CanPayDuelStake(const Player& player) {
  if (!player.Has(kDuelStake)) return Refusal{"下注钱币不足"};
  return {};
}

bool ReceiveWeeklyPKWager(Player& player, const ReplyFields& reply) {
  const int round = reply.Expect(4).Number(1, 0, kDuelRounds - 1);
  const int side = reply.Number(2, 0, 1);
  const auto stake = PropList::Parse(reply.Text(3));
  // The reply states the stake as a change to the player's items, negative for a payment, so it is
  // negated to ask whether the player has that much.
  if (!reply.sound() || !stake || !player.Has(-*stake)) return false;
  player.data.WPKOwnGuess[round] = side;
  player.SaveAllXml(*stake);
  return true;
}

}  // namespace veyloran::social
