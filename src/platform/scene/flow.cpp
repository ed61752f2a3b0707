#include "platform/scene/flow.h"

namespace veyloran {
namespace {

/// How far from the start of `room` something of `length` begins.
float Offset(Flow::Align align, float room, float length) {
  return (room - length) * static_cast<float>(align) / 2;
}

}  // namespace

std::vector<Vec2> Flow::Place(std::span<const Vec2> sizes, const Rect& area) const {
  const Rect inner{area.min + pad, area.max - pad};
  const Vec2 room = inner.size();
  const int count = static_cast<int>(sizes.size());
  Vec2 largest{};
  Vec2 total = -gap;
  for (const Vec2 size : sizes) {
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    total += size + gap;
  }

  std::vector<Vec2> centres;  // measured from the top left corner, y down
  if (kind == Kind::Grid) {
    const Vec2 pitch = largest + gap;
    const int perRow =
        columns > 0 ? columns : std::max(1, static_cast<int>((room.x + gap.x) / std::max(pitch.x, 1.F)));
    // A list keeps its columns while it fills; a centred block shrinks to what it holds.
    const int width = align == Align::Centre ? std::min(perRow, count) : perRow;
    const Vec2 block = pitch * Vec2{width, (count + perRow - 1) / perRow} - gap;
    const Vec2 start{Offset(across, room.x, block.x), Offset(align, room.y, block.y)};
    for (int i = 0; i < count; ++i)
      centres.push_back(start + pitch * Vec2{i % perRow, i / perRow} + largest / 2.F);
  } else {
    const int main = kind == Kind::Row ? 0 : 1;
    const int cross = 1 - main;
    float next = Offset(align, room[main], total[main]);
    for (const Vec2 size : sizes) {
      Vec2& centre = centres.emplace_back(size / 2.F);
      centre[main] += next;
      centre[cross] += Offset(across, room[cross], size[cross]);
      next += size[main] + gap[main];
    }
  }
  for (Vec2& centre : centres) centre = {inner.min.x + centre.x, inner.max.y - centre.y};
  return centres;
}

}  // namespace veyloran
