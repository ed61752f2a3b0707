/*
 * Turns presses into looks, sounds and listener calls for keys, toggles and rows of toggles. A
 * release that counts as a click plays the sound and goes to the virtual Clicked. A toggle on its
 * own flips itself there and reports the change, while one in a row hands the choice to the row;
 * either way the plain click listeners run last.
 */
#include "platform/ui/button.h"

#include "platform/platform.h"
#include "platform/scene/layout_attribute.h"
#include "platform/ui/label.h"

namespace veyloran {
namespace {

constexpr float kSquashed = 0.9F;

}  // namespace

Button& Button::OnClick(Action action) {
  clicked_.Connect(std::move(action));
  return *this;
}

Button& Button::Unbind() {
  clicked_.Clear();
  return *this;
}

Button& Button::OnHold(Action down, Action up) {
  down_.Connect(std::move(down));
  up_.Connect(std::move(up));
  return *this;
}

Button& Button::SetText(std::string_view text) {
  Get<Label>("label").SetText(text);
  return *this;
}

void Button::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  if (dims_) SetGrey(!enabled);
}

bool Button::Set(const LayoutAttribute& attribute) {
  if (attribute == "pressed-picture")
    pressedPicture_ = PictureNamed(attribute.text());
  else if (attribute == "disabled-picture")
    disabledPicture_ = PictureNamed(attribute.text());
  else if (attribute == "enabled")
    SetEnabled(attribute.Flag());
  else if (attribute == "dims")
    dims_ = attribute.Flag();
  else if (attribute == "squash")
    squashTime_ = attribute.Number();
  else if (attribute == "sound")
    sound_ = attribute.text();
  else if (attribute == "back")
    back_ = attribute.Flag();
  else if (attribute == "polygon")
    polygon_ = attribute.Points();
  else
    return Control::Set(attribute);
  return true;
}

bool Button::Catches(Vec2 point) const {
  return polygon_.empty() ? Control::Catches(point) : PolygonContains(polygon_, point);
}

void Button::Pressed(Vec2 /*point*/) {
  held_ = true;
  if (squashTime_ > 0) squash_ *= kSquashed;
  down_();
}

void Button::Released(bool clicked) {
  held_ = false;
  if (squash_ != 1) {
    // Each press takes back its own step, so quick presses squash more deeply.
    After(clicked ? squashTime_ : 0, [this] {
      // Two quick presses reach 0.81; the first step back gives 0.9 and the second about 1.
      // Anything above the midpoint, 0.95, becomes exactly 1, so rounding errors do not pile up
      // and the comparison with 1 above recognises a key at rest.
      squash_ /= kSquashed;
      if (squash_ > (1 + kSquashed) / 2) squash_ = 1;
    });
  }
  up_();
  if (!clicked) return;
  if (!sound_.empty()) stage().platform().audio.PlaySound(sound_);
  Clicked();
}

void Button::DrawSelf(DrawList& list, const Paint& paint) {
  // Being disabled wins over being held, and a state without a picture of its own falls back to
  // the normal one.
  const Picture* special = !enabled() ? disabledPicture_ : held_ ? pressedPicture_ : nullptr;
  DrawPicture(list, paint, special != nullptr ? special : picture_);
}

void Toggle::SetOn(bool on) {
  on_ = on;
  for (Node* child : children()) {
    if (child->name() == "on") child->SetActive(on);
    if (child->name() == "off") child->SetActive(!on);
  }
}

Toggle& Toggle::OnChange(std::function<void(bool)> listener) {
  changed_.Connect(std::move(listener));
  return *this;
}

Toggle& Toggle::SetText(std::string_view text) {
  for (const char* path : {"label", "on/label", "off/label"}) {
    // The caption may be one label shared by both looks or one inside each; paths that are not
    // found are passed over.
    if (Node* label = Find(path)) label->As<Label>().SetText(text);
  }
  return *this;
}

bool Toggle::Set(const LayoutAttribute& attribute) {
  if (attribute != "on") return Button::Set(attribute);
  // Only stores the flag; Built hands it to SetOn, which needs the children to show it.
  on_ = attribute.Flag();
  return true;
}

void Toggle::Clicked() {
  if (auto* row = dynamic_cast<KeyParent*>(parent())) {
    // The row decides, so pressing the selected tab again leaves it on. Listeners of changed_ are
    // not called on this path, only those of the row.
    row->Choose(*this);
  } else {
    SetOn(!on_);
    changed_(on_);
  }
  Button::Clicked();
}

void KeyParent::Select(int index) {
  selected_ = index;
  for (int i = 0; i < childCount(); ++i) Child<Toggle>(i).SetOn(i == index);
  if (pages_) pages_->ShowOnly(index);
}

KeyParent& KeyParent::OnSelect(std::function<void(int)> listener) {
  chosen_.Connect(std::move(listener));
  return *this;
}

KeyParent& KeyParent::SetPages(Node& pages) {
  pages_ = pages;
  // Applies the selection made so far, so that the pages agree with the tabs from the start.
  Select(selected_);
  return *this;
}

void KeyParent::Choose(const Toggle& tab) {
  const std::vector<Node*> tabs = children();
  // The index is the tab's place among the children, so the third tab gives 2. Select runs before
  // the listeners, which can therefore already read the new state from UseNum.
  Select(static_cast<int>(std::ranges::find(tabs, &tab) - tabs.begin()));
  chosen_(selected_);
}

}  // namespace veyloran
