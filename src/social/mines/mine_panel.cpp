/*
 * Shows the player's mine and takes it through its states: vacant, occupied, and ended but not yet
 * paid. The state is worked out from the record and the clock each time it is needed, so nothing
 * here has to be told that a term has run out. Occupying goes through SendMineralOccu; both ways
 * of ending go through Settle, which pays and redraws. The remaining strength is followed on every
 * frame.
 */
#include "social/mines/mine_panel.h"

#include <fmt/format.h>

#include "hub/rules/first_day.h"
#include "social/mines/mine_rules.h"
#include "social/player_figure.h"

namespace veyloran::social {
namespace {

void ShowYield(const Node& pair, int minutes, std::string_view unit = {}) {
  // Yields are matched to the labels by position, so the pair needs a child for each entry of
  // MineYield.
  const PropList yield = MineYield(minutes);
  for (int kind = 0; kind < std::ssize(yield); ++kind)
    pair.Child<CostLabel>(kind).Show(yield[kind].id, fmt::format("{}{}", yield[kind].count, unit));
}

void ShowLeft(Bar& bar, int left, int all) {
  bar.SetProgress(left, all).SetText(fmt::format("{} / {}", left, all));
}

}  // namespace

MineralFunction::MineralFunction(Site site) : Panel(site) {
  view.Bind("back", GoesBack());
  view.Bind("help", Explains(RuleText::Mines));
  view.Bind("mine", [this] { GoldClickData(); });
  vacant_.view.Bind("occupy", [this] { NoPeopleDataOccupy(); });
  own_.view.Bind("withdraw", Gated([this] { Withdrawal(); }));
  // The yield of a single minute serves as the rate, so the shown rate follows the same rule as
  // the payment.
  for (const LightPopup* popup : {&vacant_, &own_}) ShowYield(popup->view.Get("rate"), 1, "/分钟");
  view.OnFrame([this](float) { OwnStrength2(); });
}

void MineralFunction::StartState() {
  view.Get<Portrait>("status/portrait").Show(data.HeadPor, data.Frame);
  OccupationShow();
  if (data.MineralOwnTime && !IsMineOpen(GenClass.clock.Now())) GenClass.TipsFS(kMineClosedTip);
  SendMineralEnd();
}

void MineralFunction::OccupationShow() {
  const MineState state = MineStateAt(data, GenClass.clock.Now());
  const Node& occupant = view.Get("occupant").SetActive(state == MineState::Occupied);
  auto& hint = view.Get<Countdown>("hint");
  if (state == MineState::Occupied) {
    occupant.Get<Model>("hero").RolePShow2(PortraitHeroInAnySkin(data));
    occupant.Write("name", data.OwnName);
    // When the countdown ends, this function runs again to work out the state afresh and replace
    // the running hint.
    hint.Run(*data.MineralOwnTime, "开采中 ", [this] { OccupationShow(); });
  } else {
    hint.Stop(state == MineState::Ended ? "开采结束，点击矿洞领取" : "点击矿洞占领");
  }
  ShowLeft(view.Get<Bar>("occupations"), data.MineralChall, FirstDay().MineralChall);
  OwnStrength2();
}

void MineralFunction::OwnStrength2() {
  const int strength = StrengthHandle(data, GenClass.clock.Now());
  // Called every frame, so it stores the new value and stops if that was already drawn; the labels
  // are touched when the number changes.
  if (std::exchange(drawnStrength_, strength) == strength) return;
  ShowLeft(view.Get<Bar>("strength"), strength, kMineDailyStrength);
  // Each point of strength used counts as one minute of mining: 30 points below the daily amount
  // show the yield of 30 minutes.
  ShowYield(own_.view.Get("output"), kMineDailyStrength - strength);
}

// The state is read at the press, since the term may have ended after the last drawing. An ended
// term is offered for settling before the pop-up for a new occupation opens.
void MineralFunction::GoldClickData() {
  if (MineStateAt(data, GenClass.clock.Now()) == MineState::Occupied) return OwnData();
  SendMineralEnd();
  vacant_.Open();
}

void MineralFunction::OwnData() {
  own_.view.Get<Portrait>("portrait").Show(data.HeadPor, data.Frame);
  own_.view.Write("power", data.MaxCombateValue());
  Node& troops = own_.view.Get("troops");
  troops.Clear();
  for (const auto hero : data.AllLineup[LineUp::Adventure].heroes) {
    if (hero) {
      troops.AddItem<HeroCard>().Show(*hero, data.Hero(*hero));
    } else {
      // An empty place in the line-up still gets an item, so the heroes after it keep their
      // positions.
      troops.AddItem("gap");
    }
  }
  own_.Open();
}

void MineralFunction::NoPeopleDataOccupy() {
  if (Refused(SendMineralOccu(GenClass))) return;
  vacant_.Close();
  OccupationShow();
  GenClass.PlaySound("drum");
  GenClass.TipsFS("占领成功");
}

void MineralFunction::Withdrawal() {
  if (MayWithdrawFromMine(GenClass.clock.Now())) Settle();
}

void MineralFunction::SendMineralEnd() {
  // Does nothing in any other state, so StartState and GoldClickData can call it without a test of
  // their own.
  if (MineStateAt(data, GenClass.clock.Now()) == MineState::Ended)
    GenClass.AdInterShow3([this] { Settle(); });
}

void MineralFunction::Settle() {
  const auto paid = ReceiveMineralWith(GenClass);
  // Closed before the refusal is looked at, so the pop-up of the player's own mine goes away in
  // either case.
  own_.Close();
  if (Refused(paid)) return;
  OccupationShow();
  GenClass.RewardIShow(*paid);
  GenClass.TipsFS("已撤出矿洞");
}

}  // namespace veyloran::social
