/*
 * Runs the arena window: it draws the opponents, the player's team and standing, and handles
 * fights, sweeps, bought fights and win rewards. StartState draws everything from the shared data.
 * Each later action goes through a Receive call, stops if that was refused, and otherwise redraws
 * only the parts it affects.
 */
#include "social/arena/arena_panel.h"

#include <fmt/format.h>

#include "hub/rules/first_day.h"
#include "hub/rules/milestones.h"
#include "hub/rules/mode_dots.h"
#include "social/arena/arena_rules.h"

namespace veyloran::social {
namespace {

std::string RankText(int rank) { return rank == battle::kUnranked ? "暂无" : std::to_string(rank); }

// The tiers follow on from each other without gaps, and the last is open-ended. Rank 50 falls in
// 11 to 100 and pays 170 crystals with 850 of each coin.
std::vector<RewardTier> RankRewards() {
  // One number serves both coins, so arena and weekly coins are always paid in equal amounts.
  const auto pays = [](int crystal, int coins) {
    return PropList{{props::kCrystal, crystal}, {props::kArenaCoin, coins}, {props::kWeeklyCoin, coins}};
  };
  return {{1, 1, pays(300, 1500)},  {2, 2, pays(280, 1400)},   {3, 3, pays(255, 1200)},
          {4, 10, pays(210, 1000)}, {11, 100, pays(170, 850)}, {101, RewardTier::kAndBelow, pays(150, 750)}};
}

}  // namespace

PKFunction::PKFunction(Site site) : Panel(site) {
  view.Bind("rewards-key", [this] { tiers_.Show(RankRewards(), RankText(data.PKNowRanking)); });
  view.Bind("wins-key", [this] {
    // Fills the rows before the window opens, so that it shows the current wins.
    AddHandle();
    wins_.Open();
  });
  view.Bind("shop", Opens(WindowCode::Shop));
  view.Bind("buy-fights", [this] { PurchaseInterfaceShow(); });
  view.Bind("help", Explains(RuleText::Arena));
}

void PKFunction::StartState() {
  GenClass.CionPicture(props::kArenaCoin);
  RankingPrefabShow();
  FixedInfor();
  OnTheStageCharacterShow();
}

void PKFunction::RankingPrefabShow() {
  ladder_.Fill(data.PKPlayer,
               [this](Node& row, const ArenaOpponent& opponent) { DrawOpponent(row, opponent); });
  // Looks for the opponent one place above the player: at rank 5, the row of rank 4. At rank 1
  // there is none, and the list stays at its start.
  const auto next = std::ranges::find(data.PKPlayer, data.PKNowRanking - 1, &ArenaOpponent::rank);
  ladder_.ScrollToStart();
  if (next != data.PKPlayer.end()) ladder_.ScrollTo(ladder_.Child(next - data.PKPlayer.begin()));
}

void PKFunction::DrawOpponent(Node& row, const ArenaOpponent& opponent) {
  const int rank = opponent.rank;
  ShowPlace(row.Get("place"), rank);
  row.Get("selection").SetActive(rank == data.PKNowRanking - 1);
  // The label uses the same test as ChallAndSweep, so the key does what it says.
  row.Get<ClaimKey>("fight")
      .K5State(HasPassedRank(data, rank) ? KeyState::Marked : KeyState::Ready,
               HasPassedRank(data, rank) ? "扫荡" : "挑战")
      .OnClick(Gated([this, rank] { ChallAndSweep(rank); }));
  // A name of "-1" marks a place without an opponent: its details are hidden and the rest is
  // skipped.
  if (!row.Get("opponent").SetActive(opponent.name != "-1").active()) return;
  row.Write("name", opponent.name);
  row.Write("strength", opponent.power);
  row.Get("heroes").Fill(opponent.heroes, [](Node& slot, std::optional<HeroId> hero) {
    if (hero) slot.Get<Image>("face").SetPicture(LocalData::Face({*hero}));
  });
}

void PKFunction::OnTheStageCharacterShow() const {
  const Formation& formation = data.AllLineup[LineUp::Arena];
  for (int position = 0; position < kFormationSize; ++position) {
    auto& model = view.Get<Model>(fmt::format("team/{}", position));
    const auto hero = formation.heroes[position];
    // Also hides the model of a position that is now empty.
    model.SetActive(hero.has_value());
    if (hero) model.RolePShow(*hero, data.Hero(*hero));
  }
  view.Get("no-team").SetActive(formation.HeroCount() == 0);
  view.Get<Portrait>("own/portrait").Show(data.HeadPor, data.Frame);
  view.Write("own/power", data.MaxCombateValue());
}

void PKFunction::FixedInfor() const {
  view.Write("own/rank", RankText(data.PKNowRanking));
  view.Write("own/best-rank", RankText(data.PKMaxRanking));
  ShowCounter(view.Get("fights"), data.PKpkNum, FirstDay().PKpkNum);
  ShowDot(view.Get("wins-key"), RDD3_7_0(GenClass));
}

void PKFunction::ChallAndSweep(int rank) {
  // Asked again at the click, since the rank may have changed after the row was drawn.
  if (!HasPassedRank(data, rank)) {
    return GenClass.StartBattle(
        {.encounter = battle::mode::Arena{},
         .settle = [this](const auto& result) { return ReceivePKChall(GenClass, result); },
         .check = [this, rank] { return CanChallengeRank(data, rank); }});
  }
  // A sweep needs no battle and is settled at once. The refusal test must come before the result
  // is dereferenced.
  const auto swept = ReceivePKSweep(GenClass);
  if (Refused(swept)) return;
  GenClass.ReceivePropShow(*swept);
  FixedInfor();
}

void PKFunction::PurchaseInterfaceShow() {
  GenClass.NumInterShow(
      {.max = BuyableArenaFights(data), .unitPrice = kArenaFightPrice, .onOk = [this](int fights) {
         if (!Refused(ReceivePKBuy(GenClass, fights))) FixedInfor();
       }});
}

void PKFunction::AddHandle() {
  wins_.view.Write("wins", data.PKWinNum);
  Node& rows = wins_.view.Get("rows");
  // This runs again after every claim; without clearing, the rows would be added twice.
  rows.Clear();
  for (int reward = 0; reward < kArenaWinRewards; ++reward) {
    // Progress is capped at this number: 12 wins where 10 are needed show as 10 of 10.
    const int needed = ArenaWinsFor(reward);
    const KeyState state = ClaimState(data.PKWinNum >= needed, data.PKAddReceive[reward]);
    rows.AddItem<ClaimRow>()
        .Show(fmt::format("竞技场胜{}场", needed), InFull(ArenaWinReward(reward)))
        .SetProgress(std::min(data.PKWinNum, needed), needed)
        .key()
        .K5State(state, state == KeyState::Waiting ? "未完" : "")
        .OnClick(Gated([this, reward] { ClickAddRData(reward); }));
  }
}

void PKFunction::ClickAddRData(int reward) {
  const auto claimed = ReceivePKAdd(GenClass, reward);
  if (Refused(claimed)) return;
  GenClass.ReceivePropShow(*claimed);
  // Redraws the claimed key; FixedInfor then updates the dot on the key that opens this window.
  AddHandle();
  FixedInfor();
}

}  // namespace veyloran::social
