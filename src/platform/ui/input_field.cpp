/*
 * Edits text as code points around a caret and keeps the unfinished text of an input method apart
 * from it. Changes to the letters, the caret or the composition end in Redraw, which joins them
 * for display and places the labels and the caret. Typing, pasting and erasing are reported
 * through changed; SetText is not.
 */
#include "platform/ui/input_field.h"

#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/scene/layout_attribute.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"

namespace veyloran {

InputField::InputField(Stage& stage) : Control(stage) {
  OnFrame([this, &stage](float) { Get("caret").SetActive(stage.pointer().focus() == this); });
}

std::string InputField::text() const { return EncodeUtf8(letters_); }

void InputField::SetText(std::string_view text) {
  letters_ = DecodeUtf8(text);
  caret_ = letters_.size();
  composing_.clear();
  Redraw();
}

void InputField::SetPrompt(std::string_view prompt) { Get<Label>("prompt").SetText(prompt); }

void InputField::SetMasked(bool masked) {
  masked_ = masked;
  Redraw();
}

bool InputField::Set(const LayoutAttribute& attribute) {
  if (attribute == "masked")
    masked_ = attribute.Flag();
  else if (attribute == "limit")
    limit_ = attribute.Whole();
  else
    return Control::Set(attribute);
  return true;
}

void InputField::Insert(std::string_view text) {
  for (const char32_t code : DecodeUtf8(text)) {
    // Control characters such as line breaks are dropped, and so is whatever exceeds the limit:
    // with 8 letters and a limit of 10, pasting five adds the first two.
    if (code >= U' ' && letters_.size() < limit_) letters_.insert(caret_++, 1, code);
  }
  // Ends the composition that this text replaces, and redraws before the listeners run.
  Compose("");
  changed();
}

void InputField::Compose(std::string_view text) {
  composing_ = DecodeUtf8(text);
  Redraw();
}

void InputField::Edit(EditKey key) {
  if (!composing_.empty()) return;  // the keys belong to the input method
  // Compared again at the end, so keys that only move the caret, or a Delete with nothing after
  // it, do not report a change.
  const size_t length = letters_.size();
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) letters_.erase(--caret_, 1);
      break;
    case EditKey::Delete:
      letters_.erase(caret_, 1);
      break;
    case EditKey::Left:
      caret_ -= caret_ > 0 ? 1 : 0;
      break;
    case EditKey::Right:
      caret_ = std::min(caret_ + 1, length);
      break;
    case EditKey::Home:
      caret_ = 0;
      break;
    case EditKey::End:
      caret_ = length;
      break;
    case EditKey::Enter:
      return submitted();
    case EditKey::Tab:
      return stage().pointer().FocusNext();
    case EditKey::Paste:
      // Insert redraws and reports the change itself, so the common ending is skipped.
      return Insert(stage().platform().device.Clipboard());
  }
  Redraw();
  if (letters_.size() != length) changed();
}

void InputField::Pressed(Vec2 point) {
  const auto& value = Get<Label>("value");
  // Goes through screen space into the label's own, because Redraw may have slid the label.
  const float x = value.FromScreen(ToScreen()(point)).x;
  // Stops at the first letter whose middle is not left of the press: with letter edges at 0, 10
  // and 20, x = 12 passes the middle at 5 but not the one at 15, so the caret lands at 1.
  for (caret_ = 0; caret_ < letters_.size() && (value.OffsetOf(caret_) + value.OffsetOf(caret_ + 1)) / 2 < x;)
    ++caret_;
  Compose("");
}

void InputField::Redraw() {
  constexpr float kCaretRoom = 2;
  std::u32string shown = letters_;
  shown.insert(caret_, composing_);
  // Masking follows the insertion, so composing text is hidden too. One star for each code point
  // keeps the caret's index valid.
  if (masked_) shown.assign(shown.size(), U'*');
  Get("prompt").SetActive(shown.empty());
  auto& value = Get<Label>("value").SetText(EncodeUtf8(shown));
  // A text longer than the field slides left to keep the caret in sight.
  const float half = value.parent()->size().x / 2 - kCaretRoom;
  const float caret = value.OffsetOf(caret_ + composing_.size());
  // In a field 104 wide, half is 50. A caret at 30 gives min(-50, 20) = -50, so the text starts at
  // the left edge; a caret at 130 gives -80, which puts the caret at 50, the right edge.
  const float start = std::min(-half, half - caret);
  value.SetPosition({start, 0});
  Get("caret").SetPosition({start + caret, 0});
}

}  // namespace veyloran
