#pragma once

// What shows for a moment and takes no press.
#include "hub/panel.h"

namespace veyloran {

/// The item information pop-up, shown while an icon is held.
class PropInforInter : public Screen {
 public:
  using Screen::Screen;

  /// Shows it beside `icon`, for as long as that is on the screen.
  void NumShow(PropId id, Node& icon);
  void Close() { view.SetActive(false).StopRoutines(); }

 private:
  Routine CloseWith(Handle<> icon);
};

/// The toasts that follow a grant.
class TipsREParnet : public Screen {
 public:
  using Screen::Screen;

  void ReceivePropShow(const PropList& props) { view.Start(PropNumShow(props, {}, true)); }
  void ReceivePropShow2(const PropList& props, Vec2 position) {
    view.Start(PropNumShow(props, position, false));
  }

 private:
  Routine PropNumShow(PropList props, Vec2 position, bool withRunes);
};

}  // namespace veyloran
