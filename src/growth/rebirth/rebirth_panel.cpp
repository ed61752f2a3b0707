/*
 * Switches between the two pages and resets both on every switch.
 */
#include "growth/rebirth/rebirth_panel.h"

namespace veyloran::growth {

RebronFunction::RebronFunction(Site site) : Panel(site) {
  SwitchKey.SetPages(view.Get("pages")).OnSelect([this](int page) {
    if (page != PageNum) BerebronShow(page);
  });
  BerebronShow(0);
}

void RebronFunction::BerebronShow(int page) {
  // Set before the tab is selected, so that a selection callback for the same page does not start
  // the switch again.
  PageNum = page;
  SwitchKey.Select(page);
  view.Get("scenes").ShowOnly(page);
  rebirth_.InvokeDetermineReset();
  conversion_.InvokeDetermineArtifice();
}

}  // namespace veyloran::growth
