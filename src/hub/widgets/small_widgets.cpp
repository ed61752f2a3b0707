/*
 * Small helpers that put a state onto existing controls (dots, locks, selection, colours), and a
 * label that counts down. The dot and the lock are made the first time they are needed and then
 * switched on and off, so these functions can be called again on every refresh. The countdown
 * redraws itself each frame from the platform's clock.
 */
#include "hub/widgets/small_widgets.h"

#include <fmt/format.h>

#include "hub/rules/countdown.h"
#include "platform/platform.h"

namespace veyloran {
namespace {

// Looks at direct children alone, so a dot or lock inside a nested control is not taken for this
// one's.
Node* OwnChild(const Node& parent, std::string_view name) {
  for (Node* child : parent.children()) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

}  // namespace

void ShowDot(Node& control, bool shown) {
  constexpr float kInset = 9;
  Node* dot = OwnChild(control, "dot");
  // A dot that has never been shown is not created. Reuse depends on the made node being named
  // "dot", or the next call would add another.
  if (dot == nullptr && shown)
    dot = &control.Instantiate("common/red-dot").SetPosition(control.Bounds().max - kInset);
  if (dot != nullptr) dot->SetActive(shown);
}

void MarkSelected(const Node& list, int index) {
  // An index outside the list, such as -1, clears the selection.
  for (int i = 0; i < list.childCount(); ++i) list.Child(i).Get("selection").SetActive(i == index);
}

void ShowCounter(const Node& counter, std::int64_t left, std::int64_t all) {
  // A need of 1 turns the text red at 0 left; the total has no say in the colour.
  ColorChange(counter.Get<Label>("value").SetText(fmt::format("{}/{}", left, all)), left, 1);
}

void GradeLimit(Button& key, int playerLevel, int neededLevel) {
  const bool locked = playerLevel < neededLevel;
  Node* lock = OwnChild(key, "lock");
  if (lock == nullptr && locked) lock = &key.Instantiate("common/level-lock");
  if (lock != nullptr) lock->SetActive(locked).Write("level", fmt::format("LV.{}", neededLevel));
  // This also switches the key on once the level is reached, so a caller with another reason to
  // disable it must do so afterwards.
  key.SetEnabled(!locked);
}

void ColorChange(Label& text, std::int64_t owned, std::int64_t needed) {
  // Red is lost against an ink outline.
  constexpr Color kCream = Color::Rgb(0xfff6d8);
  constexpr Color kInk = Color::Rgb(0x2b172b);
  // A count on a bar or a pill stands on an ink backing named "ink" beside it, which is fitted to the text.
  constexpr float kInkMargin = 22;
  constexpr float kInkLeast = 48;
  const bool isShort = owned < needed;
  text.SetColor(isShort ? kShortColor : kEnoughColor).SetOutlineColor(isShort ? kCream : kInk);
  // The text is measured here, so it must be set before the call. A width of 40 gives a backing of
  // 62; a width of 20 would give 42 and is raised to 48.
  if (Node* ink = text.parent() != nullptr ? OwnChild(*text.parent(), "ink") : nullptr)
    ink->SetSize({std::max(kInkLeast, text.TextSize().x + kInkMargin), ink->size().y});
}

void ColorChange2(Label& text, int quality) {
  // A quality outside the table leaves the colour as it was.
  if (quality >= 0 && quality < std::ssize(kQualityColors)) text.SetColor(kQualityColors[quality]);
}

std::string AttriPercentage(Attribute type, std::string_view value) {
  return std::string(value) + (IsShownInPercent(type) ? "%" : "");
}

Countdown::Countdown(Stage& stage) : Label(stage) {
  OnFrame([this, &stage](float) {
    Redraw();
    // The action is taken out before it runs, so it fires once, and it may itself call Run with a
    // new action without losing that one.
    if (end_ && ended_ && stage.platform().clock.Now() >= *end_) std::exchange(ended_, {})();
  });
}

void Countdown::Run(DateTime end, std::string prefix, Action ended) {
  end_ = end;
  prefix_ = std::move(prefix);
  ended_ = std::move(ended);
  Redraw();
}

void Countdown::Stop(std::string_view text) {
  // Without an end, the frame handler neither redraws over this text nor calls a pending action.
  end_.reset();
  SetText(text);
}

void Countdown::Redraw() {
  if (end_) SetText(prefix_ + ActivityTime(stage().platform().clock.Now(), *end_));
}

}  // namespace veyloran
