#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/codes.h"
#include "platform/base/signal.h"
#include "platform/scene/node.h"

namespace veyloran {

class GeneralClass;
class Panel;
struct Site;

/// The window registry: the only way panels open and close. One window is current, with a back stack behind
/// it; overlays lie over it and have none.
class AllInterGain {
 public:
  /// Windows and overlays go into the layers of `scene`.
  AllInterGain(GeneralClass& hub, Node& scene);
  ~AllInterGain();

  // Registration.

  template <typename Kind, typename Code>
  void Add(Code code, std::string layout) {
    EntryOf(code) = {std::move(layout), [](const Site& site) { return std::make_unique<Kind>(site); }};
  }
  /// Shows the home screen, once every panel has been added.
  void StartSave();

  // Windows.

  /// Opens a window over the current one, which closes first. False when it is refused or already current.
  bool JionWindow(WindowCode code);
  /// The back operation: the window returned to opens, and then the one left closes.
  void CloseM0();
  WindowCode JionName =
      WindowCode::Home;  ///< The current window; during `CloseState` on the way back, the next.
  WindowCode RetureName = WindowCode::Home;  ///< The window last left.
  /// From within `CloseState`: whether that window is being opened over the one that closes.
  bool IsOpening(WindowCode code) const { return opening_ == code; }

  // Overlays. An overlay's layout brings its own backdrop.

  bool JoinToge(OverlayCode code);
  void CloseToge(OverlayCode code);
  bool IsOpen(OverlayCode code) const;
  OverlayCode TogeName = OverlayCode::Mailbox;  ///< The overlay last opened; gold and buns share one panel.

  Signal<WindowCode> windowOpened;
  Signal<OverlayCode> overlayClosed;

  // Other panels.

  /// The panel of that class or interface, if it has been opened before; else null.
  template <typename Kind>
  Kind* Find() const {
    for (Panel* panel : built_) {
      if (auto* found = dynamic_cast<Kind*>(panel)) return found;
    }
    return nullptr;
  }
  /// A panel, built now if need be. Null, with a tip, when its package is missing.
  template <typename Kind, typename Code>
  Kind* Get(Code code) {
    return dynamic_cast<Kind*>(Build(code));
  }
  /// Tells every built panel of the daily reset.
  void RestMP();

 private:
  struct Entry {
    std::string layout;
    std::function<std::unique_ptr<Panel>(const Site&)> make;
    Panel* panel = nullptr;
  };
  struct Left {
    WindowCode code;
    bool showedCurrencies;
  };

  Entry& EntryOf(WindowCode code) { return windows_[static_cast<size_t>(code)]; }
  Entry& EntryOf(OverlayCode code) { return overlays_[IndexOf(code)]; }
  static size_t IndexOf(OverlayCode code);
  Panel* Build(WindowCode code);
  Panel* Build(OverlayCode code);
  Panel* Build(Entry& entry, Node& layer, const std::string& name);
  /// Whether the player may not open it yet; shows the tip.
  bool OtherCond(WindowCode code) const;
  void JionHandle(WindowCode code);
  void CloseHandle(WindowCode code);

  GeneralClass& hub_;
  Node& windowLayer_;
  Node& homeOverlayLayer_;  ///< shown with the home screen only
  Node& overlayLayer_;
  std::array<Entry, kWindowCount> windows_;
  std::array<Entry, kOverlayCount> overlays_;
  std::vector<std::unique_ptr<Panel>> owned_;
  std::vector<Panel*> built_;
  std::vector<Left> SaveJion;  ///< The back stack.
  std::optional<WindowCode> opening_;
};

}  // namespace veyloran
