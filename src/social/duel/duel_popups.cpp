/*
 * Runs two windows of the duel: one shows a match and takes wagers on it, the other edits the
 * player's own line-ups. BattleInterShow draws from a bracket passed in and keeps just the match,
 * to which later wagers and replays refer. Wagers and line-ups are checked before they are sent,
 * change the player's data when the reply arrives, and are redrawn from that data, not from what
 * was pressed.
 */
#include "social/duel/duel_popups.h"

#include "social/duel/duel_board.h"
#include "social/duel/duel_rules.h"

namespace veyloran::social {
namespace {

constexpr int kRecordRequest = 11;
enum DuelCommand { kWager = 3, kLineUp = 5 };

constexpr std::array<const char*, 2> kSideNames{"first", "second"};
constexpr std::array<const char*, kDuelRounds> kRoundNames{"十六强赛", "八强赛", "半决赛", "总决赛"};

void ShowHero(const Node& icon, const DuelHero& hero) {
  icon.Get<Image>("face").SetPicture(LocalData::Face({hero.hero}));
  icon.Write("grade", fmt::format("Lv.{}", hero.level));
  icon.Get<StarRow>("stars").RoleStarShow(hero.stars);
}

}  // namespace

DuelMatchPopup::DuelMatchPopup(Site site) : Popup(site) {
  for (const int side : {0, 1})
    view.Get("wager").Bind(kSideNames[side], [this, side] { SendWeeklyPKWager(side); });
  for (int battle = 0; battle < kDuelBattles; ++battle)
    Battle(battle).Bind("replay", [this, battle] { ReviewShow(battle); });
  view.Get<CostLabel>("stake").Show(kDuelStake);
}

void DuelMatchPopup::BattleInterShow(const DuelBracket& bracket, DuelMatch match, DuelPair players) {
  match_ = match;
  view.Write("title", kRoundNames[match.round]);
  const auto& results = bracket.WPKWOrL[match.round][match.index];
  for (const int side : {0, 1}) {
    const auto& id = bracket.WPKPlayer[players[side]];
    ShowDuellist(view.Get("duellists").Child(side), data, id);
    for (int battle = 0; battle < kDuelBattles; ++battle) {
      const Node& half = Battle(battle).Get(kSideNames[side]);
      // A slot without a player id gets empty line-ups, whatever WPKLineUp holds for it, and so
      // shows as unset.
      const std::vector<DuelHero> heroes =
          id ? bracket.WPKLineUp[players[side]][battle] : std::vector<DuelHero>();
      half.Get("heroes").Fill(heroes, ShowHero);
      half.Get("unset").SetActive(heroes.empty());
      // With kUndecided, -1, neither side's test holds, so both marks stay off and the battle is
      // pending. With winner 1, side 0 shows lost, as 1 == 1 - 0, and side 1 shows won.
      const int winner = results ? (*results)[battle] : kUndecided;
      half.Get("won").SetActive(winner == side);
      half.Get("lost").SetActive(winner == 1 - side);
      Battle(battle).Get("replay").SetActive(winner != kUndecided);
      Battle(battle).Get("pending").SetActive(winner == kUndecided);
    }
  }
  view.Get("wager").SetActive(bracket.WPKGuess[match.round] == match.index);
  GuessKeyShow();
  Open();
}

void DuelMatchPopup::GuessKeyShow() const {
  // Once a wager is noted, IsDuelWagerOpen is false for the round, so `open` turns false for both
  // keys and `backed` tells them apart.
  const bool open = IsDuelWagerOpen(data, match_.round, GenClass.clock.Now());
  for (const int side : {0, 1}) {
    const bool backed = data.WPKOwnGuess[match_.round] == side;
    view.Get("wager")
        .Get<ClaimKey>(kSideNames[side])
        .K5State(ClaimState(open, backed), backed ? "已下" : "下注");
  }
}

void DuelMatchPopup::SendWeeklyPKWager(int side) {
  // The backend would put a late wager on the next day's match.
  if (!IsDuelWagerOpen(data, match_.round, GenClass.clock.Now())) return GuessKeyShow();
  if (Refused(CanPayDuelStake(GenClass))) return;
  // The request names the side alone; the round comes back in the reply. Another match may be on
  // show by then, so GuessKeyShow goes by whichever one match_ holds.
  GenClass.ServerSendR0("WeeklyPKFun", kWager, std::to_string(side), [this](const ReplyFields& reply) {
    if (!ReceiveWeeklyPKWager(GenClass, reply)) return;
    GenClass.PlaySound("coin");
    GuessKeyShow();
  });
}

void DuelMatchPopup::ReviewShow(int battle) {
  GenClass.ServerSendR2("AllRead", kRecordRequest,
                        fmt::format("{}={}={}", match_.round, match_.index, battle),
                        [this](const ReplyFields& reply) { ReceiveWeeklyPKBattle(reply); });
}

void DuelMatchPopup::ReceiveWeeklyPKBattle(const ReplyFields& reply) {
  const int battle = reply.Expect(5).Number(3, 0, kDuelBattles - 1);
  const std::string record = reply.Text(4);
  // Both fields are read before sound() is asked, and neither is used until it has passed. A reply
  // that comes after the popup is closed starts no replay.
  if (!reply.sound() || !view.shown()) return;
  if (record == "-1" || record == "-2") return GenClass.TipsFS("无记录");
  GenClass.ReplayBattle(record, DuelLineUpOf(battle));
}

DuelLineUpPopup::DuelLineUpPopup(Site site) : LightPopup(site) {
  for (int battle = 0; battle < kDuelBattles; ++battle)
    lineUps_.Child(battle).Bind("edit", [this, battle] { ClickLineUp(battle); });
}

void DuelLineUpPopup::LineUpInterShow() {
  if (Refused(CanEditDuelLineUps(GenClass.clock.Now()))) return;
  Draw();
  Open();
}

void DuelLineUpPopup::Draw() const {
  for (int battle = 0; battle < kDuelBattles; ++battle) {
    Node& places = lineUps_.Child(battle).Get("places");
    // Heroes come first, then free places up to battle + 1 in all. For battle 2 with one hero, two
    // free places are added, at child counts 1 and 2.
    places.Clear();
    for (const auto& hero : data.AllLineup[DuelLineUpOf(battle)].heroes)
      if (hero) ShowHero(places.AddItem(), {*hero, data.Hero(*hero).Grade, data.Hero(*hero).RoleStar});
    while (places.childCount() <= battle) places.AddItem("free");
  }
}

void DuelLineUpPopup::ClickLineUp(int battle) {
  GenClass.LineUpSwitch(
      DuelLineUpOf(battle), [this, battle](const Formation& formation) { SendWeeklyPKLP(battle, formation); },
      LineUpCaption::Deploy);
}

void DuelLineUpPopup::SendWeeklyPKLP(int battle, const Formation& formation) {
  // The closing hour can pass while the formation is being chosen, so the time is checked again
  // here.
  if (Refused(IsJudge(data, battle, formation, GenClass.clock.Now()))) return;
  const std::string content =
      fmt::format("{}={}", static_cast<int>(DuelLineUpOf(battle)), formation.ToString());
  GenClass.AllGain.CloseM0();
  GenClass.ServerSendR0("WeeklyPKFun", kLineUp, content, [this](const ReplyFields& reply) {
    // Draws the formation that the reply carried and ReceiveWeeklyPKLP stored, not the one sent.
    if (ReceiveWeeklyPKLP(GenClass, reply)) Draw();
  });
}

}  // namespace veyloran::social
