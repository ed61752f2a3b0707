#pragma once

#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace veyloran {

/// A key. It shrinks while it is pressed, and its listeners run in the order they were bound.
class Button : public Control {
 public:
  using Control::Control;

  Button& OnClick(Action action);
  /// Forgets its click listeners, for a key whose job changes.
  Button& Unbind();
  /// For press and hold: `up` follows every `down`, however the press ends.
  Button& OnHold(Action down, Action up);
  /// Writes its descendant named "label".
  Button& SetText(std::string_view text);
  /// A disabled key turns grey, unless its layout says `dims="false"`.
  void SetEnabled(bool enabled) override;
  /// Whether Escape presses it.
  bool isBackKey() const { return back_; }

  bool Set(const LayoutAttribute& attribute) override;
  void Pressed(Vec2 point) override;
  void Released(bool clicked) override;

 protected:
  bool bound() const { return !clicked_.empty(); }
  virtual void Clicked() { clicked_(); }
  void DrawSelf(DrawList& list, const Paint& paint) override;
  bool Catches(Vec2 point) const override;

 private:
  Signal<> clicked_;
  Signal<> down_;
  Signal<> up_;
  const Picture* pressedPicture_ = nullptr;
  const Picture* disabledPicture_ = nullptr;
  std::vector<Vec2> polygon_;  ///< the hit area of an irregular key
  std::string sound_ = "click";
  float squashTime_ = 0.2F;
  bool held_ = false;
  bool back_ = false;
  bool dims_ = true;
};

/// A check box or a tab. It shows its child "on" or its child "off".
class Toggle : public Button {
 public:
  using Button::Button;

  bool on() const { return on_; }
  /// Calls no listener.
  void SetOn(bool on);
  /// Called when the player has changed it.
  Toggle& OnChange(std::function<void(bool on)> listener);
  /// Writes the caption of both looks.
  Toggle& SetText(std::string_view text);

  bool Set(const LayoutAttribute& attribute) override;
  void Built() override { SetOn(on_); }

 protected:
  void Clicked() override;

 private:
  Signal<bool> changed_;
  bool on_ = false;
};

/// A row of tabs or radio keys: its children are toggles, of which one is on.
class KeyParent : public Node {
 public:
  using Node::Node;

  /// The index of the selected tab.
  int UseNum() const { return selected_; }
  /// Calls no listener; -1 selects none.
  void Select(int index);
  /// Called at every press of a tab, the selected one too.
  KeyParent& OnSelect(std::function<void(int index)> listener);
  /// From now on only the child of `pages` at the selected index is shown.
  KeyParent& SetPages(Node& pages);

  void Built() override { Select(0); }
  /// Called by a toggle of this row.
  void Choose(const Toggle& tab);

 private:
  Signal<int> chosen_;
  Handle<> pages_;
  int selected_ = 0;
};

}  // namespace veyloran
