#include "economy/lucky_draw/lucky_draw_panel.h"

#include <utility>

#include "economy/lucky_draw/lucky_draw_rules.h"

namespace veyloran::economy {
namespace {

/// The seconds that the light rests on a cell, lap by lap; it stops within the last lap.
constexpr std::array kStepSeconds{1 / 60.F, 1 / 60.F, 0.06F, 0.16F, 0.31F};
constexpr double kPauseBeforePopup = 1;
/// The light leaves from the first cell on the first run of a scene, and from the second on every later run.
constexpr int kLaterStartCell = 1;

/// Clockwise round a square, from its top left corner.
Vec2 CellPosition(int cell) {
  constexpr int kSide = kLuckyCells / 4;
  constexpr float kPitch = 96;
  Vec2 place(cell % kSide - kSide / 2, kSide / 2);
  for (int turn = 0; turn < cell / kSide; ++turn) place = {place.y, -place.x};
  return place * kPitch;
}

/// When the light arrives at each step of a run from `startCell` that wraps past the last cell four times and
/// then ends on `stopCell`.
std::vector<float> ArrivalTimes(int startCell, int stopCell) {
  std::vector<float> times{0};
  const int end = (static_cast<int>(kStepSeconds.size()) - 1) * kLuckyCells + stopCell;
  for (int place = startCell + 1; place <= end; ++place)
    times.push_back(times.back() + kStepSeconds[place / kLuckyCells]);
  return times;
}

}  // namespace

LuckyDrawFunction::LuckyDrawFunction(Site site)
    : EventOverlay(site, OverlayCode::LuckyDraw, TimedEvent::LuckyDraw) {
  view.Bind("one", [this] { Draw(Draws::One); });
  view.Bind("ten", [this] { Draw(Draws::Ten); });
  view.Bind("bonus", [this] { SendAdShow(); });
  view.Get<CostLabel>("one-price").Show(CrystalPriceOf(Draws::One));
  view.Get<CostLabel>("ten-price").Show(CrystalPriceOf(Draws::Ten));
  view.Get<PropIcon>("bonus-prize").Show(kLuckyBonus);
  Highlight(0);
}

void LuckyDrawFunction::Redraw() {
  int cell = 0;
  view.Get("cells").Fill<PropIcon>(data.LuckyDAllProp, [&](PropIcon& icon, const Prop& prize) {
    icon.Show(prize).SetPosition(CellPosition(cell++));
  });
  ShowFeaturedHero(view, data.LuckyDAllProp);
  view.Get<ClaimKey>("bonus").K3State(kLuckyBonusDebt.AdNeedN(data), data.LuckyDReward == 1);
}

void LuckyDrawFunction::Draw(Draws draws) {
  const auto drawn = SendLuckyDraw(GenClass, draws);
  if (Refused(drawn)) return;
  EnableDrawKeys(false);
  GenClass.PlaySound("spin");
  const int start = std::exchange(MoveNum, kLaterStartCell);
  const std::vector<float> times = ArrivalTimes(start, drawn->lastCell);
  run_.Start(
      times.back(),
      [this, start, times](float elapsed) {
        const auto steps = std::ranges::upper_bound(times, elapsed) - times.begin() - 1;
        Highlight(static_cast<int>(start + steps) % kLuckyCells);
      },
      [this, draws, prizes = drawn->prizes] {
        DrawSwitch.Play("common#bounce");
        GenClass.PlaySound("coin");
        view.After(kPauseBeforePopup, [this, draws, prizes] { RewardInterfaceShow(prizes, draws); });
      });
}

void LuckyDrawFunction::Highlight(int cell) { DrawSwitch.SetPosition(CellPosition(cell)); }

void LuckyDrawFunction::RewardInterfaceShow(const PropList& prizes, Draws draws) {
  GenClass.RewardIShow(prizes, {.iconsPerRow = draws == Draws::One ? 1 : 5});
  EnableDrawKeys(true);
}

void LuckyDrawFunction::EnableDrawKeys(bool enabled) const {
  for (const char* key : {"one", "ten"}) view.Get<Button>(key).SetEnabled(enabled);
}

void LuckyDrawFunction::SendAdShow() {
  if (data.LuckyDReward != 1 && kLuckyBonusDebt.AdNeedN(data) > 0) return GenClass.AdInterShow();
  Claimed(ClaimLuckyBonus(GenClass));
}

}  // namespace veyloran::economy
