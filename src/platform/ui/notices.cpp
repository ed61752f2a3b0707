/*
 * Shows a passing tip and a panel for waiting. The tip leaves when its clip ends, the panel when a
 * check on each frame finds its deadline reached.
 */
#include "platform/ui/notices.h"

#include "platform/platform.h"
#include "platform/scene/clip.h"
#include "platform/ui/label.h"

namespace veyloran {

void ActiveFalse::TipsUpdate(std::string_view tip) {
  constexpr float kMargin = 90;
  if (tip.empty()) return;
  Node& strip = Get("strip");
  const float width = Get<Label>("label").SetText(tip).TextSize().x + kMargin;
  // A strip twice as wide as the screen is drawn at half its scale.
  strip.SetSize({width, strip.size().y}).SetScale(std::min(1.F, kScreenSize.x / width));
  // A tip already showing keeps its running clip, so a new text does not prolong it.
  if (active()) return;
  SetActive(true);
  stage().platform().audio.PlaySound("tip");
  Play("common#tip", [this] { SetActiveFalse(); });
}

void ActiveFalse::TipsUpdate2(std::string_view tip, Vec2 position) {
  TipsUpdate(tip);
  if (active()) SetPosition(position);
}

void ActiveFalse::Hide() {
  clips().Stop();
  SetActiveFalse();
}

const std::string& ActiveFalse::tip() const { return Get<Label>("label").text(); }

// Clears the place set by TipsUpdate2 for the next tip.
void ActiveFalse::SetActiveFalse() { SetActive(false).SetPosition({}); }

void WaitPanel::Show(Seconds longest) {
  shownAt_ = stage().platform().clock.Now();
  deadline_ = shownAt_ + longest;
  if (!active()) Child(0).SetActive(false).SetActive(true);  // the spinner fades in afresh
  SetActive(true);
}

void WaitPanel::Built() {
  OnFrame([this](float) {
    const DateTime now = stage().platform().clock.Now();
    // A clock that was set back would put the deadline off, so that ends the wait too.
    if (now >= deadline_ || now < shownAt_) Hide();
  });
}

}  // namespace veyloran
