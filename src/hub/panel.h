#pragma once

// All that a feature's screen needs; docs/adding-a-panel.md walks through one.
#include "hub/general_class.h"
#include "hub/widgets/claims.h"
#include "hub/widgets/hero_widgets.h"
#include "hub/widgets/prop_widgets.h"
#include "hub/widgets/small_widgets.h"
#include "platform/base/text.h"
#include "platform/ui/widgets.h"

namespace veyloran {

/// What a panel, or a page or pop-up of one, is built on: the hub and its own part of the screen.
struct Site {
  GeneralClass& hub;
  Node& view;
};

/// The base of a panel and of the pages and pop-ups it is split into.
class Screen {
 public:
  explicit Screen(Site site) : view(site.view), GenClass(site.hub), data(site.hub.data) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  Node& view;

 protected:
  /// The site of a page or pop-up that lies at `path`.
  Site Part(std::string_view path) const { return {GenClass, view.Get(path)}; }
  /// Shows the tip of a refusal: `if (Refused(swept)) return;`.
  template <typename T>
  bool Refused(const Outcome<T>& outcome) const {
    if (!outcome) GenClass.TipsFS(outcome.refusal());
    return !outcome;
  }

  // Actions to bind keys to: `view.Bind("shop", Opens(WindowCode::Shop))`.

  Action Opens(WindowCode code) const;
  Action Opens(OverlayCode code) const;
  Action Closes(OverlayCode code) const;
  Action GoesBack() const;
  Action Explains(RuleText rules) const;
  static Action Hides(Node& popup);
  /// `action`, once it has passed the reward gate.
  Action Gated(Action action) const;

  GeneralClass& GenClass;
  MainDataSave& data;
};

/// A `<popup>` inside a panel. It starts hidden, and its key "close" closes it.
class Popup : public Screen {
 public:
  explicit Popup(Site site);

  bool IsOpen() const { return view.active(); }
  /// Its panel calls this from `CloseState`, unless it should still be there when the panel opens again.
  virtual void Close() { view.SetActive(false); }

 protected:
  void Open() { view.SetActive(true); }
};

/// A window or an overlay. It is constructed at its first opening, when it finds its controls and binds its
/// keys, and lives as long as the scene.
class Panel : public Screen {
 public:
  using Screen::Screen;

  /// Every opening: draws it from the record.
  virtual void StartState() {}
  /// Every closing.
  virtual void CloseState() {}
  /// After the daily reset, which runs only on the home screen: a window that draws all in `StartState` needs
  /// none.
  virtual void RestMP() {}
};

}  // namespace veyloran
