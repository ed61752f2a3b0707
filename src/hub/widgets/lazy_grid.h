#pragma once

#include <functional>
#include <map>

#include "platform/ui/scroll_view.h"

namespace veyloran {

/// Fills a `<scroll>` without a flow with copies of its template, of which only the rows in view exist: for
/// lists of hundreds of entries. A cell is named by its entry's index.
class LazyGrid {
 public:
  using Draw = std::function<void(Node& cell, int index)>;

  /// `pitch` is the step from one cell to the next. The grid must live as long as `scroll`.
  LazyGrid(ScrollView& scroll, int columns, Vec2 pitch, Draw draw);
  LazyGrid(const LazyGrid&) = delete;
  LazyGrid& operator=(const LazyGrid&) = delete;

  /// Starts anew with that many entries, scrolled that far from the top.
  void Show(int count, float scrolled = 0);
  /// Draws the cells again where they are.
  void Redraw() const;

 private:
  void FollowScroll();

  ScrollView& scroll_;
  int columns_;
  Vec2 pitch_;
  Draw draw_;
  int count_ = 0;
  std::map<int, Node*> cells_;
};

}  // namespace veyloran
