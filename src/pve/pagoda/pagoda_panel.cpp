/*
 * Lists the floors of the tower and shows the guardian, reward and remaining tries of the selected
 * one. Select stores the floor in ReceiveHP, from which the drawing methods and the challenge key
 * then work. The one key serves two purposes: it sweeps a floor already won and starts a fight
 * otherwise. StartState draws the floors anew and selects the one to be fought next.
 */
#include "pve/pagoda/pagoda_panel.h"

#include "battle/rewards.h"
#include "pve/pagoda/pagoda_rules.h"

namespace veyloran::pve {
namespace {

// The fragments appear as a range because PagodaSweep draws their number only when the sweep is
// made.
ShownProps SweepPreview(HeroId hero) {
  return {{props::kSoul, std::to_string(kPagodaSweepSouls)},
          {PropId::Fragment(hero), fmt::format("{}～{}", kFewestSweepFragments, kMostSweepFragments)}};
}

}  // namespace

PagodaFunction::PagodaFunction(Site site) : Panel(site) {
  for (int floor = 0; floor < kPagodaFloors; ++floor) {
    auto& entry = floors_.AddItem<Button>().OnClick([this, floor] { Select(floor); });
    entry.Get<Image>("face").SetPicture(LocalData::Face(GuardianOf(floor).look));
    entry.SetText(fmt::format("{}层", floor + 1));
  }
  ChallKey.OnClick(Gated([this] { ClickChallKey(); }));
  view.Bind("shop", Opens(WindowCode::Shop));
}

void PagodaFunction::StartState() {
  DrawFloors();
  // PgdCheck equals the number of floors once the tower is finished, so the minimum selects the
  // last floor. The scroll below relies on ReceiveHP, which Select sets.
  Select(std::min(data.PgdCheck, kPagodaFloors - 1));
  floors_.ScrollTo(floors_.Child(ReceiveHP));
}

void PagodaFunction::Select(int floor) {
  ReceiveHP = floor;
  MarkSelected(floors_, floor);
  CharacterShow();
  ChallNumShow();
}

void PagodaFunction::DrawFloors() const {
  for (int floor = 0; floor < kPagodaFloors; ++floor) {
    const Node& entry = floors_.Child(floor);
    const FloorState state = PagodaFloorState(data, floor);
    entry.Get("frame").SetTint(state == FloorState::Locked ? kLockedTint : Color{});
    entry.Get("won").SetActive(state == FloorState::Won);
  }
}

void PagodaFunction::CharacterShow() const {
  const PagodaGuardian guardian = GuardianOf(ReceiveHP);
  view.Get<Model>("guardian").RolePShow2(guardian.look).Play("common#pop");
  view.Write("name/title", fmt::format("{} Lv.{}", LocalData::HeroName(guardian.look.hero), guardian.level));
  view.Write("power", guardian.power);

  const FloorState state = PagodaFloorState(data, ReceiveHP);
  const bool won = state == FloorState::Won;
  const bool locked = state == FloorState::Locked;
  view.Get("portal").SetGrey(locked);
  view.Get("locked").SetActive(locked);
  view.Get("first-clear").SetActive(!won);
  // A floor not yet won shows its first-clear reward, even while locked; a won floor shows what a
  // sweep brings.
  view.Get<PropIcons>("reward").Show(won ? SweepPreview(guardian.look.hero)
                                         : battle::PagodaReward(ReceiveHP));
  ChallKey.K5State(locked ? KeyState::Waiting : KeyState::Ready, won ? "扫荡" : "挑战");
}

void PagodaFunction::ChallNumShow() const {
  ShowCounter(view.Get("floor-tries"), data.PgdChallNum[ReceiveHP], kPagodaFloorAttempts);
  ShowCounter(view.Get("daily-tries"), data.AllPgdChallNum, kPagodaDailyTries);
}

void PagodaFunction::ClickChallKey() {
  // Sweeps branch off first because PagodaSweep does its own checks, including the floor's own
  // count. For a fight, only the day's tries are checked here. The encounter carries no floor, and
  // a victory is credited to the floor at PgdCheck.
  if (PagodaFloorState(data, ReceiveHP) == FloorState::Won) return SendPagodaSweep();
  if (Refused(CanChallengePagoda(data))) return;
  GenClass.StartBattle({.encounter = battle::mode::Pagoda{}, .settle = [this](const auto& result) {
                          return ReceivePagodaChalleng(GenClass, result);
                        }});
}

void PagodaFunction::SendPagodaSweep() {
  const auto swept = PagodaSweep(GenClass, ReceiveHP);
  if (Refused(swept)) return;
  GenClass.RewardIShow(*swept, {.iconsPerRow = 2});
  // Only the counters need redrawing, since a sweep doesn't change PgdCheck or the state of any
  // floor.
  ChallNumShow();
}

}  // namespace veyloran::pve
