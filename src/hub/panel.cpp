/*
 * Builds the callbacks that screens bind to their keys. Nothing happens until a key is pressed;
 * the callbacks hold the screen or node by reference, so these must outlive them.
 */
#include "hub/panel.h"

namespace veyloran {

Action Screen::Opens(WindowCode code) const {
  return [this, code] { GenClass.AllGain.JionWindow(code); };
}

Action Screen::Opens(OverlayCode code) const {
  return [this, code] { GenClass.AllGain.JoinToge(code); };
}

Action Screen::Closes(OverlayCode code) const {
  return [this, code] { GenClass.AllGain.CloseToge(code); };
}

Action Screen::GoesBack() const {
  return [this] { GenClass.AllGain.CloseM0(); };
}

Action Screen::Explains(RuleText rules) const {
  return [this, rules] { GenClass.RuleInforShow(rules); };
}

Action Screen::Hides(Node& popup) {
  return [&popup] { popup.SetActive(false); };
}

Action Screen::Gated(Action action) const {
  // The callback owns the action, so it can pass the gate anew at each press.
  return [this, action = std::move(action)] { GenClass.AdInterShow2(action); };
}

Popup::Popup(Site site) : Screen(site) {
  view.SetActive(false).Bind("close", [this] { Close(); });
}

}  // namespace veyloran
