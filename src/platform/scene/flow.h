#pragma once

#include <span>
#include <vector>

#include "platform/scene/geometry.h"

namespace veyloran {

/// How a node lines up its active children.
struct Flow {
  enum class Kind { Row, Column, Grid };
  enum class Align { Start, Centre, End };

  Kind kind = Kind::Row;
  Vec2 gap{};
  Vec2 pad{};
  int columns = 0;              ///< of a grid; 0 for as many as fit
  Align align = Align::Centre;  ///< of the whole block: along a row, or down a column or grid
  Align across = Align::Centre;

  /// The centres of boxes of these sizes, lined up inside `area`.
  std::vector<Vec2> Place(std::span<const Vec2> sizes, const Rect& area) const;
};

}  // namespace veyloran
