/*
 * Keeps a local copy of the weekly duel's bracket and decides when to ask the backend for more.
 * Openings request the whole state until it has arrived for that date, and the player list at
 * intervals. Both replies end in ShowState, which redraws and turns polling on if today's round is
 * undecided. The frame handler then polls from 21:01 until a result is accepted. IsBattle and
 * DTBattle gate that polling together, so a change to one has to consider the other.
 */
#include "social/duel/duel_panel.h"

#include "hub/rules/countdown.h"
#include "hub/rules/milestones.h"
#include "hub/rules/player_summaries.h"

namespace veyloran::social {
namespace {

enum DuelRequest { kState = 8, kRoundResults = 9, kMatchDetails = 10 };
constexpr std::string_view kEverything = "0";
constexpr std::string_view kPlayersOnly = "1";

// One minute after the 21:00 start that DrawBracket announces.
constexpr Seconds kFirstPoll = Hours(21) + Minutes(1);
constexpr Minutes kPollInterval{1};
constexpr Minutes kFirstListRefresh{5};
constexpr Hours kListRefresh{1};
constexpr Minutes kLineUpHold{10};

/// The weekly coins of the champion, the runner-up and those who went out in each earlier round.
constexpr std::array RewardProp{20000, 17500, 14500, 11500, 7000};
/// By matches won.
constexpr std::array kPlaces{"十六强", "八强", "四强", "亚军", "冠军"};
constexpr std::array<const char*, kDuelRounds> kRoundsToday{"今日 十六强赛", "今日 八强赛", "今日 半决赛",
                                                            "今日 总决赛"};

}  // namespace

WeeklyPKFunction::WeeklyPKFunction(Site site) : Panel(site) {
  view.Bind("duel-bar/back", GoesBack());
  view.Bind("rules", Explains(RuleText::WeeklyDuel));
  view.Bind("rewards-key", [this] { RewardInterShow(); });
  view.Bind("line-up-key", [this] { lineUps_.LineUpInterShow(); });
  board_.pressed.Connect([this](DuelMatch match) { IsSendBattle(match); });
  view.OnFrame([this](float) {
    SendWeeklyPKWOrL();
    if (IsOpenET) ActivityTimeShow();
  });
  // StartState does the refresh, so it comes with the first opening more than five minutes after
  // construction, then at most once an hour.
  UpdatePlayer = GenClass.clock.Now() + kFirstListRefresh;
  RestMP2();
}

void WeeklyPKFunction::StartState() {
  const DateTime now = GenClass.clock.Now();
  UpdateAllPU1(data);
  // MainClear moves today_ on to the new date, so it has to run before stateOf_ is compared with
  // it.
  if (today_ != now.Date()) MainClear();
  if (stateOf_ != today_) RestMP1();
  if (UpdatePlayer < now) {
    UpdatePlayer = now + kListRefresh;
    SendWeeklyPKAllPlayer(kPlayersOnly);
  }
  DrawBracket();
}

void WeeklyPKFunction::MainClear() {
  const bool openedBefore = std::exchange(today_, GenClass.clock.Today()) != DateTime();
  if (!openedBefore || today_.weekday() != Weekday::Wednesday || !std::exchange(IsMClearOne, false)) return;
  bracket_ = {};
  lineUpKey_.SetActive(false);
  RestMP2();
}

void WeeklyPKFunction::RestMP1() {  // NOLINT(bugprone-virtual-near-miss)
  // Polling stays off until the reply shows that today's round is undecided. stateOf_ is left
  // alone, so a request without a usable reply is repeated at the next opening.
  IsBattle = true;
  DTBattle = today_ + kFirstPoll;
  SendWeeklyPKAllPlayer(kEverything);
}

void WeeklyPKFunction::RestMP2() {  // NOLINT(bugprone-virtual-near-miss)
  IsOpenET = false;
  countdown_.SetText("暂未开始");
}

void WeeklyPKFunction::SendWeeklyPKAllPlayer(std::string_view scope) {
  GenClass.ServerSendR2("AllRead", kState, scope, [this](const ReplyFields& reply) {
    if (const auto update = bracket_.ReceiveWeeklyPKAllPlayer(reply)) ShowState(*update);
  });
}

void WeeklyPKFunction::ShowState(DuelBracket::Update update) {
  const auto round = DuelRoundOn(today_.weekday());
  if (update == DuelBracket::Update::Everything) stateOf_ = today_;
  if (update == DuelBracket::Update::Everything && round) {
    lineUpKey_.SetActive(std::ranges::count(bracket_.WPKPlayer, std::optional(data.OwnID)) > 0);
    // The first match stands for the whole round: while its winner is undecided, results are still
    // to come.
    if (bracket_.WPKWinOrLose[*round].front() == kUndecided) IsBattle = false;
  }
  ActivityTimeShow();
  DrawBracket();
}

void WeeklyPKFunction::ActivityTimeShow() {
  const DateTime now = GenClass.clock.Now();
  if (now < data.WPKStartTime || now >= data.WPKEndTime) return RestMP2();
  IsOpenET = true;
  const TimeParts left = TimeFn(now, data.WPKEndTime);
  countdown_.SetText(fmt::format("{}天{}:{}:{}", left.days, left.hours, left.minutes, left.seconds));
}

void WeeklyPKFunction::SendWeeklyPKWOrL() {
  const DateTime now = GenClass.clock.Now();
  if (IsBattle || DTBattle > now) return;
  // Moved on before the request goes out, because this runs every frame and would otherwise send
  // again before the reply. A malformed reply leaves IsBattle false, so the next try follows a
  // minute later.
  DTBattle = now + kPollInterval;
  GenClass.ServerSendR2("AllRead", kRoundResults, "", [this](const ReplyFields& reply) {
    if (!bracket_.ReceiveWeeklyPKWOrL(reply)) return;
    IsBattle = true;
    DTBattle = GenClass.clock.Today() + Days(1) + kFirstPoll;
    GenClass.PlaySound("drum");
    DrawBracket();
  });
}

void WeeklyPKFunction::IsSendBattle(DuelMatch match) {
  const auto players = bracket_.PlayersOf(match);
  if (!players) return;
  const DateTime now = GenClass.clock.Now();
  // Missing results force a fetch even while both line-ups are held.
  bool due = !bracket_.WPKWOrL[match.round][match.index];
  for (const int slot : *players) {
    // The loop has no early exit, so one fetch renews both slots. A line-up requested at 20:00 is
    // held until 20:10.
    if (SendBTime[slot] > now || !bracket_.WPKPlayer[slot]) continue;
    SendBTime[slot] = now + kLineUpHold;
    due = true;
  }
  if (!due) return matchView_.BattleInterShow(bracket_, match, *players);
  GenClass.ServerSendR2("AllRead", kMatchDetails, fmt::format("{}={}", match.round, match.index),
                        [this](const ReplyFields& reply) {
                          if (const auto fetched = bracket_.ReceiveWeeklyPKTwo(reply))
                            matchView_.BattleInterShow(bracket_, *fetched, *bracket_.PlayersOf(*fetched));
                        });
}

void WeeklyPKFunction::DrawBracket() {
  const auto round = DuelRoundOn(today_.weekday());
  const bool resting = today_.weekday() == Weekday::Wednesday;
  // A day without a round gets the final's index, 3, except Wednesday, which gets kUndecided.
  board_.Draw(bracket_, resting ? kUndecided : round.value_or(kDuelRounds - 1));
  view.Write("today", round ? kRoundsToday[*round] : "今日休战");
  view.Write("schedule", round ? "19:00 截止  21:00 开战" : "周四至周日 21:00 开战");
}

void WeeklyPKFunction::RewardInterShow() {
  std::vector<RewardTier> tiers;
  for (int row = 0; row < std::ssize(RewardProp); ++row) {
    // Row 3 gives last = 8 and first = 5, so places 5 to 8; row 0 gives 1 / 2 + 1 = 1, the
    // champion alone.
    const int last = 1 << row;
    tiers.push_back({.first = last / 2 + 1,
                     .last = last,
                     .rewards = {{props::kWeeklyCoin, RewardProp[row]}},
                     .inFull = true});
  }
  const auto won = bracket_.MatchesWonBy(data.OwnID);
  rewards_.Show(tiers, won ? kPlaces.at(*won) : "暂无");
}

}  // namespace veyloran::social
