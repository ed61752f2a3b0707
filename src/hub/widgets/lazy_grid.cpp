/*
 * Keeps nodes only for the rows in view. Show sets the scroll range and position, and from then on
 * each frame drops the cells that have left the view and makes and draws those that have entered
 * it.
 */
#include "hub/widgets/lazy_grid.h"

#include "hub/rules/number_words.h"

namespace veyloran {
namespace {

constexpr float kMargin = 4;  ///< above the first row and below the last

}  // namespace

LazyGrid::LazyGrid(ScrollView& scroll, int columns, Vec2 pitch, Draw draw)
    : scroll_(scroll), columns_(columns), pitch_(pitch), draw_(std::move(draw)) {
  scroll_.OnFrame([this](float) { FollowScroll(); });
}

void LazyGrid::Show(int count, float scrolled) {
  count_ = count;
  // These pointers do not own their nodes, so they must go together with the scroll view's
  // children.
  cells_.clear();
  scroll_.Clear();
  // An empty node as tall as all rows gives the view its range.
  const float height = VerNum(count, columns_) * pitch_.y + 2 * kMargin;
  scroll_.Add().SetSize({1, height}).SetPosition({0, (scroll_.size().y - height) / 2});
  scroll_.ScrollTo(Vec2{0, scrolled});
  // Fills the view at once instead of waiting for the next frame.
  FollowScroll();
}

void LazyGrid::Redraw() const {
  for (const auto& [index, cell] : cells_) draw_(*cell, index);
}

void LazyGrid::FollowScroll() {
  // A pull beyond the top must not give a negative row.
  const float top = std::max(0.F, scroll_.scrolled().y - kMargin);
  const int first = static_cast<int>(top / pitch_.y) * columns_;
  // With 3 columns, a pitch of 100, a view 300 tall and a scroll of 254, top is 250 and the cells
  // 6 to 17 exist, which are rows 2 to 5.
  const int end = std::min(count_, (static_cast<int>((top + scroll_.size().y) / pitch_.y) + 1) * columns_);
  std::erase_if(cells_, [&](const auto& entry) {
    const bool gone = entry.first < first || entry.first >= end;
    if (gone) entry.second->Destroy();
    return gone;
  });
  for (int index = first; index < end; ++index) {
    // A cell that stays is not drawn again, so changed entries need Redraw or Show.
    if (cells_.contains(index)) continue;
    // Centres the columns: three stand at -1, 0 and 1 pitches, two at -0.5 and 0.5.
    const float column = index % columns_ - (columns_ - 1) / 2.F;
    const int row = index / columns_;
    Node& cell = scroll_.AddItem().SetName(std::to_string(index));
    cell.SetPosition({column * pitch_.x, scroll_.size().y / 2 - kMargin - (row + 0.5F) * pitch_.y});
    cells_[index] = &cell;
    draw_(cell, index);
  }
}

}  // namespace veyloran
