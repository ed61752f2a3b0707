/*
 * Shows the digit field as open or settled by LotteryNum: at zero or below the guess is in, so the
 * field shows LotteryOwn and is locked. The key and the field's own submit both lead to ClickSend.
 */
#include "economy/lottery/lottery_panel.h"

#include "economy/lottery/lottery_rules.h"

namespace veyloran::economy {

LotteryFunction::LotteryFunction(Site site) : EventOverlay(site, OverlayCode::Lottery, TimedEvent::Lottery) {
  KetSend.OnClick([this] { ClickSend(); });
  InputF.submitted.Connect([this] { ClickSend(); });
}

void LotteryFunction::Redraw() {
  const bool guessed = data.LotteryNum <= 0;
  InputF.SetText(guessed ? std::to_string(data.LotteryOwn) : "");
  InputF.SetEnabled(!guessed);
  KetSend.K5State(guessed ? KeyState::Claimed : KeyState::Ready, "发送");
  view.Write("guesses/value", fmt::format("X {}", data.LotteryNum));
  view.Get("stamp").SetActive(guessed);
  AdBState(LotteryAdvertsOwed(data));
}

void LotteryFunction::ClickSend() {
  // A refused guess returns before Redraw, which would clear what was typed.
  if (Refused(SendLotteryStart(GenClass, InputF.text()))) return;
  GenClass.PlaySound("drum");
  Redraw();
}

}  // namespace veyloran::economy
