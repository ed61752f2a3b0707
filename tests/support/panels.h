#pragma once

#include <string>
#include <vector>

#include "hub/codes.h"

namespace veyloran {

/// The driver command that opens each window and overlay, as in "open B7" and "overlay A0".
inline std::vector<std::string> OpeningCommands() {
  std::vector<std::string> commands;
  for (int i = 1; i < kWindowCount; ++i) commands.push_back("open " + ToString(static_cast<WindowCode>(i)));
  for (int i = 0; i < kOverlayCount; ++i)
    commands.push_back("overlay " + ToString(static_cast<OverlayCode>(i)));
  std::erase(commands, "open " + ToString(WindowCode::Battle));  // it opens only with a battle to show
  return commands;
}

}  // namespace veyloran
