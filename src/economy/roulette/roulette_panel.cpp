/*
 * Draws the wheel, the rewards for spins made and the spin key, and turns the arrow to a slot that
 * the rules have already picked. RotateArrow calls SendRouletteTurn first, so the prize is granted
 * before the arrow moves and the animation merely reveals it. While spin_ runs, Redraw keeps the
 * key waiting and leaves the slots as they were.
 */
#include "economy/roulette/roulette_panel.h"

#include <cmath>

#include "economy/roulette/roulette_rules.h"

namespace veyloran::economy {
namespace {

constexpr float kSpinSeconds = 4;
constexpr float kFullTurn = 360;
constexpr int kLaps = 5;

/// The slots follow each other clockwise from the top.
float SlotAngle(int slot) { return -kFullTurn / 8 * (static_cast<float>(slot) + 0.5F); }

}  // namespace

RouletteFunction::RouletteFunction(Site site)
    : EventOverlay(site, OverlayCode::Roulette, TimedEvent::Roulette) {
  KeyShelter.OnClick([this] { RotateArrow(); });
}

void RouletteFunction::Redraw() {
  TurnNumberShow();
  Prop1Show();
  AdBState(RouletteDebt(data).AdNeedN(data));
  const bool ready = data.RouletteNowTime > 0 && !spin_.running();
  KeyShelter.K5State(ready ? KeyState::Ready : KeyState::Waiting, "转动");
  // The won marks would give away where the arrow is going to stop.
  if (!spin_.running()) Prop0Show();
}

void RouletteFunction::Prop0Show() const {
  Node& slots = view.Get("slots");
  slots.Clear();
  for (int slot = 0; slot < std::ssize(data.RoulettepProp0); ++slot) {
    const Node& spoke = slots.AddItem().SetRotation(SlotAngle(slot));
    // Cancels the spoke's rotation so that the prize stands upright. Slot 0 lies at -22.5 degrees
    // and slot 7 at -337.5.
    spoke.Get("upright").SetRotation(-SlotAngle(slot));
    spoke.Get<PropIcons>("prize").Show(data.RoulettepProp0[slot]).SetGrey(data.RouletteReceive0[slot]);
    spoke.Get("won").SetActive(data.RouletteReceive0[slot]);
  }
}

void RouletteFunction::Prop1Show() {
  Node& bars = view.Get("bars");
  bars.Clear();
  for (int index = 0; const EventReward& milestone : RouletteMilestones(data)) {
    const Node& bar = bars.AddItem();
    bar.Write("title", fmt::format("累计转动{}次", milestone.need));
    // Progress is capped at the goal, so 12 spins toward 10 read as 10 / 10.
    ShowNeedReached(bar.Get<Label>("progress"), std::min(milestone.progress, milestone.need), milestone.need,
                    " / ");
    ShowEventReward(bar, milestone, [this, index] { Claimed(SendRouletteReceive(GenClass, index)); });
    ++index;
  }
}

void RouletteFunction::TurnNumberShow() const {
  ColorChange(view.Get<Label>("spins/value").SetText(data.RouletteNowTime), data.RouletteNowTime, 1);
}

void RouletteFunction::RotateArrow() {
  const auto slot = SendRouletteTurn(GenClass);
  if (Refused(slot)) return;
  KeyShelter.K5State(KeyState::Waiting, "转动");
  TurnNumberShow();
  GenClass.PlaySound("spin");
  // Drops the laps of the last spin without a visible jump: after slot 2 the arrow rests at
  // -1912.5, which becomes -112.5. The new target lies beyond -1800, so the arrow keeps turning
  // the same way whatever slot comes next.
  const float from = std::fmod(Arrow.rotation(), kFullTurn);
  const float to = SlotAngle(*slot) - kLaps * kFullTurn;
  // The prize is copied into the finishing callback, so what is shown at the stop does not depend
  // on the record four seconds later.
  spin_.Start(
      kSpinSeconds,
      [=, this](float elapsed) {
        Arrow.SetRotation(std::lerp(from, to, BrakingShare(elapsed / kSpinSeconds)));
      },
      [this, prize = data.RoulettepProp0[*slot]] { Claimed(prize); });
}

}  // namespace veyloran::economy
