#pragma once

#include <string>
#include <vector>

#include "record/prop_list.h"

namespace veyloran {

/// An item with the text in its icon's corner, which need not be a number: "1～3", "???", or none.
struct ShownProp {
  PropId id;
  std::string count;
};

/// Icons to show. A prop list turns into one by itself.
struct ShownProps {
  ShownProps() = default;
  ShownProps(const PropList& props);
  ShownProps(std::initializer_list<ShownProp> shown) : entries(shown) {}

  std::vector<ShownProp> entries;
};

}  // namespace veyloran
