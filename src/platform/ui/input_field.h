#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace veyloran {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Paste };

/// One line of typed text, shown by its descendants "value", "prompt" and "caret".
class InputField : public Control {
 public:
  explicit InputField(Stage& stage);

  std::string text() const;
  /// Calls no listener.
  void SetText(std::string_view text);
  void SetPrompt(std::string_view prompt);
  /// Shows dots in place of the letters.
  void SetMasked(bool masked);

  Signal<> changed;
  Signal<> submitted;  ///< by Enter

  // From the keyboard.

  void Insert(std::string_view text);
  /// What the input method is putting together; it is shown at the caret, but not yet part of the text.
  void Compose(std::string_view text);
  void Edit(EditKey key);

  bool Set(const LayoutAttribute& attribute) override;
  void Built() override { Redraw(); }
  void Pressed(Vec2 point) override;

 private:
  void Redraw();

  std::u32string letters_;
  std::u32string composing_;
  size_t caret_ = 0;
  size_t limit_ = 200;
  bool masked_ = false;
};

}  // namespace veyloran
