#pragma once

#include <span>
#include <variant>

#include "hub/panel.h"

namespace veyloran {

/// A strip of keys over the home screen, each locked behind a level. A press beside it closes it.
class EntryMenu : public Panel {
 public:
  struct Entry {
    std::string_view key;  ///< its name in the layout
    std::variant<WindowCode, OverlayCode> opens;
    int GradeT;  ///< the level that unlocks it
    bool (*dot)(const Player&);
  };

  /// `entries` must outlive the menu.
  EntryMenu(Site site, OverlayCode own, std::span<const Entry> entries);
  void StartState() override;

 private:
  /// Applies the level locks.
  void Territory() const;

  std::span<const Entry> entries_;
};

/// The More menu.
class MoreFunction : public EntryMenu {
 public:
  explicit MoreFunction(Site site);
};

}  // namespace veyloran
